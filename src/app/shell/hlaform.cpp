#include "app/shell/hlaform.h"

#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/city/rychl.h"
#include "app/language/podminky.h"
#include "app/shell/data.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/oprog.h"
#include "app/shell/ovladani.h"
#include "app/shell/pozadi.h"
#include "app/shell/priblizeni.h"
#include "app/shell/rozvrzeni.h"
#include "app/shell/seznam.h"
#include "app/shell/ucebnice.h"
#include "app/shell/vlastnik_klavesnice.h"
#include "app/shell/zprava.h"
#include "app/tasks/sbirka.h"

namespace vokin {

namespace {

QAction* Polozka(QMenu* menu, const char* jmeno, const char* popis, const QKeySequence& zkratka = {}) {
  QAction* a = menu->addAction(QString::fromUtf8(popis));
  a->setObjectName(QString::fromLatin1(jmeno));
  if (!zkratka.isEmpty()) {
    a->setShortcut(zkratka);
    // The menu's shortcuts work from every window of the program, also from
    // the tool windows in front of the main window.
    a->setShortcutContext(Qt::ApplicationShortcut);
  }
  return a;
}

void Oddelovac(QMenu* menu, const char* jmeno) { menu->addSeparator()->setObjectName(QString::fromLatin1(jmeno)); }

QAction* Nabidka(QMenuBar* lista, const char* jmeno, const char* popis) {
  QMenu* m = lista->addMenu(QString::fromUtf8(popis));
  m->setObjectName(QString::fromLatin1(jmeno));
  m->menuAction()->setObjectName(QString::fromLatin1(jmeno));
  return m->menuAction();
}

// Puts a window's outer rectangle (frame included) where the layout says.
void UmistiOkno(QWidget* okno, const QRect& vnejsi) {
  const QRect g = okno->geometry();
  const QRect f = okno->frameGeometry();
  const QMargins ramecek(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
  okno->setGeometry(vnejsi.marginsRemoved(ramecek));
}

}  // namespace

TForm1::TForm1(Vokin& vokin, OknaAplikace& okna) : vokin_(vokin), okna_(okna) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(NazevAplikace));
  Image1 = new Pozadi(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  setCentralWidget(Image1);
  VytvorMenu();
}

void TForm1::VytvorMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  Projekt1 = Nabidka(MainMenu1, "Projekt1", "Projekt");
  QMenu* projekt = Projekt1->menu();
  Novy = Polozka(projekt, "Novy", "Nový");
  Uloit1 = Polozka(projekt, "Uloit1", "Uložit", QKeySequence(Qt::SHIFT | Qt::Key_F2));
  Otevrit1 = Polozka(projekt, "Otevrit1", "Načíst", QKeySequence(Qt::SHIFT | Qt::Key_F3));
  Oddelovac(projekt, "N5");
  Konec1 = Polozka(projekt, "Konec1", "Konec");

  Mesto1 = Nabidka(MainMenu1, "Mesto1", "Město");
  QMenu* mesto = Mesto1->menu();
  Zniitzdi1 = Polozka(mesto, "Zniitzdi1", "Zničit zdi", QKeySequence(Qt::CTRL | Qt::Key_F7));
  Zniitznaky2 = Polozka(mesto, "Zniitznaky2", "Zničit značky", QKeySequence(Qt::CTRL | Qt::Key_F8));
  Oddelovac(mesto, "N6");
  Fixovat2 = Polozka(mesto, "Fixovat2", "Fixovat", QKeySequence(Qt::CTRL | Qt::Key_F11));
  Obnovit2 = Polozka(mesto, "Obnovit2", "Obnovit", QKeySequence(Qt::CTRL | Qt::Key_F12));
  Oddelovac(mesto, "N1");
  Ulozit1 = Polozka(mesto, "Ulozit1", "Uložit", QKeySequence(Qt::CTRL | Qt::Key_F2));
  Nacist1 = Polozka(mesto, "Nacist1", "Načíst", QKeySequence(Qt::CTRL | Qt::Key_F3));
  Oddelovac(mesto, "N4");
  Nov2 = Polozka(mesto, "Nov2", "Nové");
  Oddelovac(mesto, "N8");
  Rychlost1 = Polozka(mesto, "Rychlost1", "Rychlost");

  Napoveda1 = Nabidka(MainMenu1, "Napoveda1", "Nápověda");
  QMenu* napoveda = Napoveda1->menu();
  Uebnicejazyka1 = Polozka(napoveda, "Uebnicejazyka1", "Učebnice jazyka");
  Sbrkapklad1 = Polozka(napoveda, "Sbrkapklad1", "Sbírka úloh");

  // A command on the menu bar itself, without a submenu.
  Oprogramu1 = MainMenu1->addAction(QStringLiteral("O programu"));
  Oprogramu1->setObjectName(QStringLiteral("Oprogramu1"));

  // The project and city commands are the core's.
  connect(Novy, &QAction::triggered, this, [this] { vokin_.VytvorNovyProjekt(); });
  connect(Uloit1, &QAction::triggered, this, [this] { vokin_.Ulozit(); });
  connect(Otevrit1, &QAction::triggered, this, [this] { vokin_.Otevrit(); });
  connect(Konec1, &QAction::triggered, this, &TForm1::Konec1Click);
  connect(Ulozit1, &QAction::triggered, this, [this] { vokin_.UlozitMesto(); });
  connect(Nacist1, &QAction::triggered, this, [this] { vokin_.NacistMesto(); });
  connect(Nov2, &QAction::triggered, this, [this] { vokin_.VytvorNoveMesto(); });
  // The city commands are the core's; during a run it refuses them.
  connect(Zniitzdi1, &QAction::triggered, this, [this] { vokin_.ZnicitZdiVeMeste(); });
  connect(Zniitznaky2, &QAction::triggered, this, [this] { vokin_.ZnicitZnackyVeMeste(); });
  connect(Fixovat2, &QAction::triggered, this, [this] { vokin_.ZafixovatMesto(); });
  connect(Obnovit2, &QAction::triggered, this, [this] { vokin_.ObnovitMesto(); });
  connect(Rychlost1, &QAction::triggered, this, &TForm1::Rychlost1Click);
  connect(Uebnicejazyka1, &QAction::triggered, this, [this] {
    // The textbook's window keeps the keyboard it was opened with.
    if (Uebnicejazyka1Click(okna_.Hostitel(), SlozkyDat(vokin_.Dokument().PocatecniAdresar),
                            okna_.UcebniceForm())) {
      okna_.Klavesnice().Zrus();
    }
  });
  connect(Sbrkapklad1, &QAction::triggered, this, &TForm1::Sbirka1Click);
  connect(Oprogramu1, &QAction::triggered, this, [this] { Oprogramu1Click(this); });

  // After a command (and the dialog it opened), from the menu or by its
  // shortcut, the pupil types on where he was; the backdrop takes no text.
  // Not after the textbook: its viewer keeps the keyboard.
  for (QAction* prikaz : {Novy, Uloit1, Otevrit1, Zniitzdi1, Zniitznaky2, Fixovat2, Obnovit2, Ulozit1, Nacist1,
                          Nov2, Rychlost1, Sbrkapklad1, Oprogramu1}) {
    connect(prikaz, &QAction::triggered, this, [this] { okna_.Klavesnice().VratPozdeji(); });
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!zobrazeno_) {
    zobrazeno_ = true;
    FormShow();
  }
}

void TForm1::FormShow() {
  // The core's start-up: the remembered names, a 10 x 10 empty city drawn,
  // immediate mode, and a new project without a question.
  vokin_.Start();

  // The remembered zoom, as far as it fits this screen.
  okna_.Priblizeni().Uplatni();
  okna_.MestoForm->show();
  okna_.UpravaMestaForm->show();
  okna_.OvladaniForm->show();
  okna_.SeznamForm->show();
  RozmistiOkna();
  okna_.ObnovStav();
  // Under a window manager the frames are known only some time after the
  // windows are mapped; watch them for a moment and place the windows again
  // whenever a frame turns out different. The pupil then types on the
  // command line.
  auto* hlidac = new QTimer(this);
  hlidac->setInterval(100);
  auto zbyva = std::make_shared<int>(20);
  connect(hlidac, &QTimer::timeout, this, [this, hlidac, zbyva] {
    if (VstupProRozvrzeni() != pouzityVstup_) RozmistiOkna();
    if (--*zbyva <= 0) hlidac->deleteLater();
  });
  hlidac->start();
  QTimer::singleShot(0, this, [this] { RozmistiOkna(); });
  okna_.Klavesnice().VratPozdeji();
}

VstupRozvrzeni TForm1::VstupProRozvrzeni() const {
  VstupRozvrzeni vstup;
  vstup.obrazovka = screen()->geometry();
  vstup.presahHlavnihoOkna = frameGeometry().height() - centralWidget()->height();
  vstup.mesto = okna_.MestoForm->frameGeometry().size();
  vstup.paleta = okna_.UpravaMestaForm->frameGeometry().size();
  return vstup;
}

void TForm1::RozmistiOkna() {
  pouzityVstup_ = VstupProRozvrzeni();
  const Rozvrzeni r = SpoctiRozvrzeni(pouzityVstup_);
  UmistiOkno(okna_.MestoForm.get(), r.mesto);
  UmistiOkno(okna_.UpravaMestaForm.get(), r.paleta);
  UmistiOkno(okna_.OvladaniForm.get(), r.ovladani);
  UmistiOkno(okna_.SeznamForm.get(), r.seznam);
}

void TForm1::PovolNabidky(bool povolit) {
  for (QAction* hlavni : {Projekt1, Mesto1, Napoveda1, Oprogramu1}) {
    hlavni->setEnabled(povolit);
    if (QMenu* m = hlavni->menu()) {
      for (QAction* a : m->actions()) a->setEnabled(povolit);
    }
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Right after a box or a menu closed, the window manager may have given
  // the keyboard here before it went back: the key goes on where it belongs.
  if (okna_.Klavesnice().Predej(event)) return;
  // The backdrop takes no text: a typed character sends the pupil to the
  // command line and is dropped.
  if (!event->text().isEmpty()) {
    okna_.OvladaniForm->UpozorniNaRadek(ClenUpozorneni::Okno);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The application's own ending closes every window; any other close
  // request (the caption button, Alt+F4) starts that ending.
  if (okna_.Konci() && !vokin_.Bezi()) {
    event->accept();
    return;
  }
  event->ignore();
  okna_.Ukonci();
}

void TForm1::Rychlost1Click() { okna_.RychlostVokinaForm->Ukaz(); }

void TForm1::Sbirka1Click() {
  // The prepared task is a new project: the core proposes "Prog1" again.
  vokin::Sbirka1Click(vokin_, okna_.Hostitel(), SlozkyDat(vokin_.Dokument().PocatecniAdresar), this);
}

void TForm1::Konec1Click() { okna_.Ukonci(); }

}  // namespace vokin
