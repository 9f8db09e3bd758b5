#pragma once
// The one owner of the keyboard. After any modal box or dialog closes, after
// a menu closes, a run ends or keyboard mode changes, the keyboard goes to the
// modal still open, or else to the palette in keyboard mode, or else to the
// console's command line. A window manager that activates the main window on
// its own right after (openbox does, when a box or a menu of the main window
// closes) is overruled, and a key typed into the main window meanwhile goes on
// where the keyboard is meant to be. F8 in any window steps a paused run.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace vokin {

class OknaAplikace;
class Vokin;

class VlastnikKlavesnice : public QObject {
 public:
  VlastnikKlavesnice(OknaAplikace& okna, Vokin& vokin);
  ~VlastnikKlavesnice() override;

  // Gives the keyboard where it belongs now.
  void Vrat();
  // Queued: once the event that ended a modal has fully returned.
  void VratPozdeji();
  // A window came back from being minimised: a window manager may give it
  // the keyboard; for a moment that is overruled as after a box.
  void PoObnoveni();
  // A window of its own that the pupil opened keeps the keyboard: a return
  // still queued is dropped.
  void Zrus();
  // Where the keyboard belongs when nothing modal is open.
  QWidget* Cil() const;
  // The pupil works in the palette (keyboard mode on) or on the command line.
  void PracujVPalete(bool paleta);
  // A key that reached the main window while the keyboard is being handed
  // back: delivered where it belongs; true when it was.
  bool Predej(QKeyEvent* event);

  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  bool Predava() const;
  // F8 in any window while a run is paused: one step. True when it acted.
  bool Krok(QObject* objekt, QEvent* event);

  OknaAplikace& okna_;
  Vokin& vokin_;
  bool paleta_ = false;
  bool ceka_ = false;
  int generace_ = 0;
  QElapsedTimer predavani_;
};

}  // namespace vokin
