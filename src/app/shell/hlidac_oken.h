#pragma once
// Keeps the windows reachable under window managers that draw buttons the
// windows never asked for: a minimised modal dialog, city window or palette
// comes back with the next click or key into any Vokin window. (The tool
// windows are transient for the main window, so the window manager minimises
// and restores them with it.)
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>

namespace vokin {

class OknaAplikace;

class HlidacOken : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit HlidacOken(OknaAplikace& okna);
  ~HlidacOken() override;

  // Brings back a minimised modal dialog, or else a minimised city window or
  // palette (unless the main window itself is minimised).
  void VratSkryta();

  bool eventFilter(QObject* objekt, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr* vysledek) override;

 private:
  OknaAplikace& okna_;
  bool ceka_ = false;
  // The X server's events reach the native filter.
  bool nativni_ = false;
  bool hlavniVystaveno_ = false;
};

}  // namespace vokin
