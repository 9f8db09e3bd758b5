#pragma once
// Keeps the windows reachable under window managers that draw buttons the
// windows never asked for: a minimised modal dialog, city window or palette
// comes back with the next click or key into any Vokin window, and
// minimising or restoring the main window takes the tool windows along.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>

namespace vokin {

class OknaAplikace;

class HlidacOken : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit HlidacOken(OknaAplikace& okna);
  ~HlidacOken() override;

  // Brings back a minimised modal dialog, or else a minimised window that
  // comes back (unless the main window itself is minimised).
  void VratSkryta();

  bool eventFilter(QObject* objekt, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr* vysledek) override;

 private:
  // The main window minimised or restored: the tool windows follow it.
  void HlavniZmenilo();

  OknaAplikace& okna_;
  bool ceka_ = false;
  // The X server's events reach the native filter.
  bool nativni_ = false;
  bool hlavniMinimalizovano_ = false;
};

// Raises the tool windows above the main window once, when the main window is
// first on the screen (they are shown while it is still being shown, and
// where no window manager keeps the order it would cover them).
class RovnaniOken : public QObject {
 public:
  explicit RovnaniOken(OknaAplikace& okna);
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  OknaAplikace& okna_;
};

}  // namespace vokin
