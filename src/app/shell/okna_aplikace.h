#pragma once
// The application's windows: one of each, created at start in the order they
// rely on one another and living as long as the application. A window that
// needs another gets this structure by reference; there are no global window
// pointers.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "vokin.h"

namespace vokin {

class TForm1;
class TMestoForm;
class TOvladaniForm;
class TSeznamForm;
class TUpravaMestaForm;
class TRychlostVokinaForm;
class TUlozeniForm;
class TUrceniPodminkyForm;
class TPocetOpakovaniForm;
class HlidacOken;

class OknaAplikace {
 public:
  explicit OknaAplikace(Vokin& vokin);
  ~OknaAplikace();
  OknaAplikace(const OknaAplikace&) = delete;
  OknaAplikace& operator=(const OknaAplikace&) = delete;

  // What every window enables, shows and hides, derived from the core's
  // state (a run in progress, teaching). Called on every change of it.
  void ObnovStav();

  // The one way the application ends (Projekt > Konec, the main window's
  // close button): with unsaved work the pupil is asked first; a run in
  // progress is stopped and the application quits as soon as it has returned.
  void Ukonci();
  // Ending has begun: the windows let themselves be closed.
  bool Konci() const { return konci_; }

  // After a menu command or a dialog the keyboard goes back to the window
  // and control the pupil worked in (the command line, or the palette in
  // keyboard mode), never to the main window's backdrop.
  void VratPracovniMisto();

  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TMestoForm> MestoForm;
  std::unique_ptr<TOvladaniForm> OvladaniForm;
  std::unique_ptr<TSeznamForm> SeznamForm;
  std::unique_ptr<TUpravaMestaForm> UpravaMestaForm;
  std::unique_ptr<TRychlostVokinaForm> RychlostVokinaForm;
  std::unique_ptr<TUlozeniForm> UlozeniForm;
  std::unique_ptr<TUrceniPodminkyForm> UrceniPodminkyForm;
  std::unique_ptr<TPocetOpakovaniForm> PocetOpakovaniForm;

 private:
  void DokonciUkonceni();
  void ZapamatujPracovniMisto();

  Vokin& vokin_;
  bool konci_ = false;
  std::unique_ptr<HlidacOken> hlidac_;
  QPointer<QWidget> pracovniOkno_;
  QPointer<QWidget> pracovniPrvek_;
};

}  // namespace vokin
