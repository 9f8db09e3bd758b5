#pragma once
// The application's windows: one of each, living as long as the application.
// The windows shown at start are created at start in the order they rely on
// one another; the dialogs are made on first use. A window that needs another
// gets this structure by reference; there are no global window pointers.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/shell/dekorace.h"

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
class TUcebniceForm;
class HlidacOken;
class VlastnikKlavesnice;
class PriblizeniMesta;

// Whom a window stays above: the main window (dialogs), or the whole
// application's group (the tool windows; see Popisy).
enum class Vazba { Hlavni, Skupina };

// How the window manager is to treat one window of the start. Message boxes
// (close button, transient for the main window, centred), the About box and
// the collection (dialogs of the main window) and the textbook (a normal
// window of its own) are made when needed and follow the same rules.
struct PopisOkna {
  QWidget* okno;     // null until a dialog made on first use exists
  TlacitkaRamu ram;  // the caption's buttons it asks for
  bool muzeZavrit;   // a close request is taken (else refused until the end)
  Vazba vazba;
  bool vraciSe;  // minimised by a window manager's extra button, it comes back with the next key or click
};

// A dialog not shown at start: made on its first use (which spares the start
// its widgets and icons) and kept from then on, so it keeps its state from one
// showing to the next.
template <class T>
class NaPozadani {
 public:
  explicit NaPozadani(std::function<std::unique_ptr<T>()> vyrob) : vyrob_(std::move(vyrob)) {}
  T* get() {
    if (!okno_) okno_ = vyrob_();
    return okno_.get();
  }
  T* operator->() { return get(); }
  T& operator*() { return *get(); }
  // The dialog if it has been made, else null: what only keeps a made dialog
  // up to date need not make it.
  T* Vyrobeny() const { return okno_.get(); }

 private:
  std::function<std::unique_ptr<T>()> vyrob_;
  std::unique_ptr<T> okno_;
};

class OknaAplikace {
 public:
  // The host shows the boxes the windows themselves raise (the file dialog,
  // the collection, the textbook).
  OknaAplikace(Vokin& vokin, vokin::Hostitel& hostitel);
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
  // The windows of the start with the way each is treated; made once, read
  // at every key and click by the window keeper. A dialog made on first use
  // has its entry from the start and its window from then on.
  const std::vector<PopisOkna>& Popisy() const { return popisy_; }

  // Where the keyboard goes after any modal, menu command, run end or mode
  // change: the modal still open, the palette in keyboard mode, or the
  // command line; never the main window's backdrop.
  VlastnikKlavesnice& Klavesnice() { return *klavesnice_; }
  // The city window's zoom, with the console's and the list's text.
  PriblizeniMesta& Priblizeni() { return *priblizeni_; }

  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TMestoForm> MestoForm;
  std::unique_ptr<TOvladaniForm> OvladaniForm;
  std::unique_ptr<TSeznamForm> SeznamForm;
  std::unique_ptr<TUpravaMestaForm> UpravaMestaForm;
  NaPozadani<TRychlostVokinaForm> RychlostVokinaForm;
  NaPozadani<TUlozeniForm> UlozeniForm;
  NaPozadani<TUrceniPodminkyForm> UrceniPodminkyForm;
  NaPozadani<TPocetOpakovaniForm> PocetOpakovaniForm;

  vokin::Hostitel& Hostitel() const { return hostitel_; }

  // The textbook's window, made when the pupil first opens it.
  TUcebniceForm& UcebniceForm();

 private:
  void DokonciUkonceni();
  // The window manager's treatment of one window of the table (see Popisy).
  void Priprav(const PopisOkna& popis);
  // The maker of a dialog made on first use: fills its entry of the table.
  template <class T>
  std::function<std::unique_ptr<T>()> Pozdeji(size_t poradi);

  Vokin& vokin_;
  vokin::Hostitel& hostitel_;
  bool konci_ = false;
  std::vector<PopisOkna> popisy_;
  std::unique_ptr<HlidacOken> hlidac_;
  std::unique_ptr<VlastnikKlavesnice> klavesnice_;
  std::unique_ptr<PriblizeniMesta> priblizeni_;
  std::unique_ptr<TUcebniceForm> ucebnice_;
};

}  // namespace vokin
