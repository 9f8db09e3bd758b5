#include "app/shell/okna_aplikace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <type_traits>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/city/rychl.h"
#include "app/files/ulozeni.h"
#include "app/language/opakov.h"
#include "app/language/podminky.h"
#include "app/shell/dekorace.h"
#include "app/shell/hlaform.h"
#include "app/shell/hlidac_oken.h"
#include "app/shell/okna.h"
#include "app/shell/ovladani.h"
#include "app/shell/priblizeni.h"
#include "app/shell/seznam.h"
#include "app/shell/ucebnice.h"
#include "app/shell/vlastnik_klavesnice.h"

namespace vokin {

namespace {
// Where the dialogs made on first use stand in the table of Popisy.
enum : size_t { PoradiRychlosti = 4, PoradiUlozeni, PoradiPodminky, PoradiOpakovani };
}  // namespace

template <class T>
std::function<std::unique_ptr<T>()> OknaAplikace::Pozdeji(size_t poradi) {
  return [this, poradi] {
    std::unique_ptr<T> okno;
    if constexpr (std::is_constructible_v<T, Vokin&, vokin::Hostitel&>) {
      okno = std::make_unique<T>(vokin_, hostitel_);
    } else if constexpr (std::is_constructible_v<T, Vokin&>) {
      okno = std::make_unique<T>(vokin_);
    } else {
      okno = std::make_unique<T>();
    }
    popisy_[poradi].okno = okno.get();
    Priprav(popisy_[poradi]);
    return okno;
  };
}

OknaAplikace::OknaAplikace(Vokin& vokin, vokin::Hostitel& hostitel)
    : RychlostVokinaForm(Pozdeji<TRychlostVokinaForm>(PoradiRychlosti)),
      UlozeniForm(Pozdeji<TUlozeniForm>(PoradiUlozeni)),
      UrceniPodminkyForm(Pozdeji<TUrceniPodminkyForm>(PoradiPodminky)),
      PocetOpakovaniForm(Pozdeji<TPocetOpakovaniForm>(PoradiOpakovani)),
      vokin_(vokin),
      hostitel_(hostitel) {
  // The order of creation is the order the windows rely on one another.
  Form1 = std::make_unique<TForm1>(vokin_, *this);
  MestoForm = std::make_unique<TMestoForm>(vokin_, *this);
  OvladaniForm = std::make_unique<TOvladaniForm>(vokin_);
  SeznamForm = std::make_unique<TSeznamForm>(vokin_, *this);
  UpravaMestaForm = std::make_unique<TUpravaMestaForm>(vokin_, *this);

  // Every window of the start, as the window manager is to treat it.
  popisy_ = {
      // The tool windows bottom to top, in the order they are raised.
      {OvladaniForm.get(), TlacitkaRamu::MinMax, false, Vazba::Skupina, false},
      {SeznamForm.get(), TlacitkaRamu::MinMax, false, Vazba::Skupina, false},
      {UpravaMestaForm.get(), TlacitkaRamu::Zadna, false, Vazba::Skupina, true},
      {MestoForm.get(), TlacitkaRamu::Zadna, false, Vazba::Skupina, true},
      // The dialogs, made on first use (PoradiRychlosti and after).
      {nullptr, TlacitkaRamu::Zadna, true, Vazba::Hlavni, true},
      {nullptr, TlacitkaRamu::Zadna, true, Vazba::Hlavni, true},
      {nullptr, TlacitkaRamu::Zadna, true, Vazba::Hlavni, true},
      {nullptr, TlacitkaRamu::Zadna, true, Vazba::Hlavni, true},
  };
  Form1->winId();
  for (const PopisOkna& popis : Popisy()) {
    if (popis.okno) Priprav(popis);
  }
  hlidac_ = std::make_unique<HlidacOken>(*this);
  new RovnaniOken(*this);
  klavesnice_ = std::make_unique<VlastnikKlavesnice>(*this, vokin_);
  priblizeni_ = std::make_unique<PriblizeniMesta>(*this);
  ObnovStav();
}

OknaAplikace::~OknaAplikace() = default;

void OknaAplikace::Priprav(const PopisOkna& popis) {
  QWidget* okno = popis.okno;
  if (!popis.muzeZavrit) ZakazZavreni(okno, [this] { return konci_; });
  PozadejRam(okno, popis.ram);
  okno->winId();
  // Dialogs are transient for the main window. The tool windows belong to
  // the application's group instead: kept above the main window all the
  // same, but a window manager that minimises a transient window's whole
  // tree (openbox) then minimises only the one the pupil minimised.
  if (popis.vazba == Vazba::Hlavni) {
    okno->windowHandle()->setTransientParent(Form1->windowHandle());
  } else {
    PatriSkupine(okno);
  }
}

TUcebniceForm& OknaAplikace::UcebniceForm() {
  if (!ucebnice_) ucebnice_ = std::make_unique<TUcebniceForm>(hostitel_);
  return *ucebnice_;
}

void OknaAplikace::ObnovStav() {
  const bool volno = !vokin_.Bezi();
  // Main menu: the items themselves too, so their shortcuts are off during a run.
  Form1->PovolNabidky(volno);
  Form1->Uloit1->setEnabled(volno && vokin_.UlozitPovoleno());

  OvladaniForm->Radek->setEnabled(volno);

  // Palette: the editing buttons give way to the run buttons.
  TUpravaMestaForm& paleta = *UpravaMestaForm;
  for (QToolButton* t :
       {paleta.Sb1, paleta.Sb2, paleta.Sb3, paleta.Sb4, paleta.Sb5, paleta.Sb6, paleta.Sb7, paleta.Sb8}) {
    t->setVisible(volno);
  }
  for (QToolButton* t : {paleta.RSb1, paleta.RSb2, paleta.RSb3}) t->setVisible(!volno);
  paleta.SBKlavesnice->setEnabled(volno);
  paleta.ObnovRidici();  // with the speed dialog

  if (konci_ && volno) DokonciUkonceni();
}

void OknaAplikace::Ukonci() {
  // Unsaved work is lost only on the pupil's yes; a run waits for the answer
  // and goes on after no.
  if (!konci_ && !vokin_.MuzeSkoncit()) return;
  konci_ = true;
  if (vokin_.Bezi()) {
    // A run lives inside the event loop: stop it; its end (ObnovStav) quits.
    vokin_.Zastav();
    ObnovStav();
    return;
  }
  DokonciUkonceni();
}

void OknaAplikace::DokonciUkonceni() {
  // Queued, so that a run or a menu command has fully returned first.
  QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

}  // namespace vokin
