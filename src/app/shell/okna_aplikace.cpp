#include "app/shell/okna_aplikace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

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
#include "app/shell/seznam.h"

namespace vokin {

OknaAplikace::OknaAplikace(Vokin& vokin) : vokin_(vokin) {
  // The order of creation is the order the windows rely on one another.
  Form1 = std::make_unique<TForm1>(vokin_, *this);
  MestoForm = std::make_unique<TMestoForm>(vokin_, *this);
  OvladaniForm = std::make_unique<TOvladaniForm>(vokin_);
  SeznamForm = std::make_unique<TSeznamForm>(vokin_, *this);
  UpravaMestaForm = std::make_unique<TUpravaMestaForm>(vokin_, *this);
  RychlostVokinaForm = std::make_unique<TRychlostVokinaForm>(vokin_);
  UlozeniForm = std::make_unique<TUlozeniForm>(vokin_);
  UrceniPodminkyForm = std::make_unique<TUrceniPodminkyForm>();
  PocetOpakovaniForm = std::make_unique<TPocetOpakovaniForm>();

  // The tool windows live as long as the program: a close request from the
  // window manager is refused, until the application itself ends.
  const auto konci = [this] { return konci_; };
  for (QWidget* okno : std::initializer_list<QWidget*>{MestoForm.get(), OvladaniForm.get(), SeznamForm.get(),
                                                       UpravaMestaForm.get()}) {
    ZakazZavreni(okno, konci);
  }

  // Windows whose captions carry no buttons ask the window manager for none.
  for (QWidget* okno : std::initializer_list<QWidget*>{MestoForm.get(), UpravaMestaForm.get(),
                                                       RychlostVokinaForm.get(), UlozeniForm.get(),
                                                       UrceniPodminkyForm.get(), PocetOpakovaniForm.get()}) {
    PozadejRam(okno, TlacitkaRamu::Zadna);
  }
  for (QWidget* okno : std::initializer_list<QWidget*>{OvladaniForm.get(), SeznamForm.get()}) {
    PozadejRam(okno, TlacitkaRamu::MinMax);
  }
  // Above the main window (not above every other program): transient for it.
  Form1->winId();
  for (QWidget* okno : std::initializer_list<QWidget*>{
           MestoForm.get(), OvladaniForm.get(), SeznamForm.get(), UpravaMestaForm.get(), RychlostVokinaForm.get(),
           UlozeniForm.get(), UrceniPodminkyForm.get(), PocetOpakovaniForm.get()}) {
    okno->winId();
    okno->windowHandle()->setTransientParent(Form1->windowHandle());
  }
  hlidac_ = std::make_unique<HlidacOken>(*this);
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, Form1.get(),
                   [this] { ZapamatujPracovniMisto(); });
  ObnovStav();
}

OknaAplikace::~OknaAplikace() = default;

void OknaAplikace::ZapamatujPracovniMisto() {
  QWidget* aktivni = QApplication::activeWindow();
  if (aktivni == OvladaniForm.get() || aktivni == UpravaMestaForm.get()) {
    pracovniOkno_ = aktivni;
    pracovniPrvek_ = QApplication::focusWidget();
  }
}

void OknaAplikace::VratPracovniMisto() {
  // A dialog or box still open keeps the keyboard.
  if (QApplication::activeModalWidget()) return;
  QWidget* okno = pracovniOkno_ ? pracovniOkno_.data() : OvladaniForm.get();
  if (!okno->isVisible()) okno = OvladaniForm.get();
  // The palette keeps the keyboard only in keyboard mode.
  if (okno == UpravaMestaForm.get() && !UpravaMestaForm->SBKlavesnice->isChecked()) okno = OvladaniForm.get();
  okno->activateWindow();
  if (okno == OvladaniForm.get()) {
    OvladaniForm->VratNaRadek();
  } else if (pracovniPrvek_ && pracovniPrvek_->window() == okno && pracovniPrvek_->isEnabled()) {
    pracovniPrvek_->setFocus();
  }
}

void OknaAplikace::ObnovStav() {
  const bool volno = !vokin_.vykonavac.Bezi();
  // Main menu: the items themselves too, so their shortcuts are off during a run.
  Form1->PovolNabidky(volno);
  Form1->Uloit1->setEnabled(volno && vokin_.dispecer.UlozitPovoleno());

  OvladaniForm->Radek->setEnabled(volno);

  // Palette: the editing buttons give way to the run buttons.
  TUpravaMestaForm& paleta = *UpravaMestaForm;
  for (QToolButton* t : {paleta.Sb1, paleta.Sb2, paleta.Sb3, paleta.Sb4, paleta.Sb5, paleta.Sb6, paleta.Sb7,
                         paleta.Sb8}) {
    t->setVisible(volno);
  }
  for (QToolButton* t : {paleta.RSb1, paleta.RSb2, paleta.RSb3}) t->setVisible(!volno);
  paleta.SBKlavesnice->setEnabled(volno);
  paleta.ObnovRidici();
  RychlostVokinaForm->ObnovRychlost();

  if (konci_ && volno) DokonciUkonceni();
}

void OknaAplikace::Ukonci() {
  // Unsaved work is lost only on the pupil's yes; a run waits for the answer
  // and goes on after no.
  if (!konci_ && !vokin_.MuzeSkoncit()) return;
  konci_ = true;
  if (vokin_.vykonavac.Bezi()) {
    // A run lives inside the event loop: stop it; its end (ObnovStav) quits.
    vokin_.ridici.Zastav();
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
