#include "app/city/medit.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/city/obrazky_tlacitek.h"
#include "app/city/rychl.h"
#include "app/city/stisky_klaves.h"
#include "app/shell/okna.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"
#include "app/shell/vlastnik_klavesnice.h"

namespace vokin {

namespace {

constexpr int Fuchsiova = 13;

struct Navrh {
  QToolButton* TUpravaMestaForm::*tlacitko;
  const char* jmeno;
  int x, y, sirka, vyska;
  const char* napoveda;  // nullptr: no hint
  ObrazekTlacitka obrazek;
  int tag;  // the direction a move button moves the robot
};

// Places and sizes for 120 pixels per inch.
const Navrh NavrhTlacitek[] = {
    {&TUpravaMestaForm::Sb1, "Sb1", 5, 5, 31, 31, "Položí značku", ObrazekTlacitka::PolozZnacku, 0},
    {&TUpravaMestaForm::Sb2, "Sb2", 42, 5, 31, 31, "Udělá krok na sever", ObrazekTlacitka::Sever, 2},
    {&TUpravaMestaForm::Sb3, "Sb3", 79, 5, 31, 31, "Zvedne značku", ObrazekTlacitka::ZvedniZnacku, 0},
    {&TUpravaMestaForm::Sb4, "Sb4", 116, 5, 31, 31, "Položí nebo zvedne 9 značek", ObrazekTlacitka::DevetZnacek,
     0},
    {&TUpravaMestaForm::Sb5, "Sb5", 5, 42, 31, 32, "Udělá krok na západ", ObrazekTlacitka::Zapad, 3},
    {&TUpravaMestaForm::Sb6, "Sb6", 42, 42, 31, 32, "Udělá krok na jih", ObrazekTlacitka::Jih, 4},
    {&TUpravaMestaForm::Sb7, "Sb7", 79, 42, 31, 32, "Udělá krok na východ", ObrazekTlacitka::Vychod, 1},
    {&TUpravaMestaForm::Sb8, "Sb8", 116, 42, 31, 32, "Vytvoří nebo zničí zeď", ObrazekTlacitka::Zdi, 0},
    {&TUpravaMestaForm::RSb1, "RSb1", 21, 23, 31, 32, nullptr, ObrazekTlacitka::Stop, 0},
    {&TUpravaMestaForm::RSb2, "RSb2", 61, 23, 31, 32, "Nastaví nejrychlejší režim Vokinovy činnosti",
     ObrazekTlacitka::Nejrychlejsi, 0},
    {&TUpravaMestaForm::RSb3, "RSb3", 101, 23, 31, 32, "Pozastaví činnost Vokina", ObrazekTlacitka::Pauza, 0},
};

}  // namespace

TUpravaMestaForm::TUpravaMestaForm(Vokin& vokin, OknaAplikace& okna)
    : QWidget(nullptr, PevneNastrojoveOkno()), vokin_(vokin), okna_(okna) {
  setObjectName(QStringLiteral("UpravaMestaForm"));
  setWindowTitle(QStringLiteral("Úprava města"));
  NastavBarvuPozadi(this, QColor::fromRgb(Paleta[Fuchsiova]));
  const double m = MeritkoZ120Dpi(this);
  auto meritko = [m](int hodnota) { return qRound(hodnota * m); };

  for (const Navrh& n : NavrhTlacitek) {
    auto* t = new QToolButton(this);
    t->setObjectName(QString::fromLatin1(n.jmeno));
    t->setGeometry(meritko(n.x), meritko(n.y), meritko(n.sirka), meritko(n.vyska));
    // Speed buttons never take the keyboard from the command line.
    t->setFocusPolicy(Qt::NoFocus);
    t->setAutoRaise(true);
    t->setIconSize(QSize(meritko(24), meritko(24)));
    t->setIcon(Obrazek(n.obrazek, meritko(24)));
    if (n.napoveda) t->setToolTip(QString::fromUtf8(n.napoveda));
    t->setProperty("Tag", n.tag);
    this->*n.tlacitko = t;
  }

  SBKlavesnice = new QToolButton(this);
  SBKlavesnice->setObjectName(QStringLiteral("SBKlavesnice"));
  SBKlavesnice->setGeometry(meritko(5), meritko(80), meritko(142), meritko(25));
  SBKlavesnice->setFocusPolicy(Qt::NoFocus);
  SBKlavesnice->setText(QStringLiteral("Použít klávesnici"));
  SBKlavesnice->setToolTip(QStringLiteral(
      "Pohyb - šipky, Mezera - zeď/mazání, ENTER - značky, Čísla - položení určitého počtu značek"));
  SBKlavesnice->setCheckable(true);
  stisky_ = new StiskyKlaves([this](int klavesa) { FormKeyUp(klavesa); }, this);
  // The hints show while the pupil works in another window too.
  setAttribute(Qt::WA_AlwaysShowToolTips);

  RSb2->setCheckable(true);
  RSb3->setCheckable(true);
  for (QToolButton* t : {RSb1, RSb2, RSb3}) t->hide();

  connect(RSb1, &QToolButton::clicked, this, &TUpravaMestaForm::StopniCinnostVokina);
  connect(RSb2, &QToolButton::toggled, this, &TUpravaMestaForm::RSb2Click);
  connect(RSb3, &QToolButton::toggled, this, &TUpravaMestaForm::RSb3Click);
  connect(SBKlavesnice, &QToolButton::toggled, this, &TUpravaMestaForm::SBKlavesniceClick);
  connect(Sb1, &QToolButton::clicked, this, &TUpravaMestaForm::Sb1Click);
  connect(Sb3, &QToolButton::clicked, this, &TUpravaMestaForm::Sb3Click);
  connect(Sb4, &QToolButton::clicked, this, &TUpravaMestaForm::Sb4Click);
  connect(Sb8, &QToolButton::clicked, this, &TUpravaMestaForm::Sb8Click);
  for (QToolButton* t : {Sb2, Sb5, Sb6, Sb7}) connect(t, &QToolButton::clicked, this, &TUpravaMestaForm::SbClick);

  setFixedSize(meritko(153), meritko(111));
}

void TUpravaMestaForm::ObnovRidici() {
  const QSignalBlocker b2(RSb2);
  const QSignalBlocker b3(RSb3);
  RSb2->setChecked(vokin_.Ridici().Nejrychlejsi);
  RSb3->setChecked(vokin_.Ridici().Pauza);
  if (auto* rychlost = okna_.RychlostVokinaForm.Vyrobeny()) rychlost->ObnovRychlost();
}

// The run buttons ask the core; the core tells the host, and the host this
// palette and the speed dialog (ObnovRidici).
void TUpravaMestaForm::StopniCinnostVokina() { vokin_.Zastav(); }

void TUpravaMestaForm::RSb2Click(bool dole) { vokin_.NastavNejrychlejsi(dole); }

void TUpravaMestaForm::RSb3Click(bool dole) {
  vokin_.NastavPauzu(dole);
  // Pause and keyboard mode share one group: at most one of them is down.
  if (dole) SBKlavesnice->setChecked(false);
}

void TUpravaMestaForm::SBKlavesniceClick(bool dole) {
  if (dole) RSb3->setChecked(false);
  UkazRezimKlavesnice();
  // The keys go to the palette once keyboard mode is on, also where no
  // window manager activates a window on a click; back to the command line
  // when it is off.
  okna_.Klavesnice().PracujVPalete(dole);
}

void TUpravaMestaForm::Sb1Click() { vokin_.UpravPaletou(UpravaPalety::PolozZnacku); }

void TUpravaMestaForm::Sb3Click() { vokin_.UpravPaletou(UpravaPalety::ZvedniZnacku); }

void TUpravaMestaForm::Sb4Click() { vokin_.UpravPaletou(UpravaPalety::DevetZnacek); }

void TUpravaMestaForm::Sb8Click() { vokin_.UpravPaletou(UpravaPalety::PrepniZed); }

void TUpravaMestaForm::SbClick() {
  if (const QObject* tlacitko = sender())
    vokin_.UpravPaletou(UpravaPalety::Posun, tlacitko->property("Tag").toInt());
}

void TUpravaMestaForm::keyPressEvent(QKeyEvent* event) {
  // Every key of keyboard mode acts once per physical press.
  const bool stisk = stisky_->Stisk(event->key(), event->timestamp(), event->isAutoRepeat());
  if (event->text().isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (stisk) FormKeyPress(event);
}

void TUpravaMestaForm::keyReleaseEvent(QKeyEvent* event) {
  stisky_->Uvolneni(event->key(), event->timestamp(), event->isAutoRepeat());
  QWidget::keyReleaseEvent(event);
}

void TUpravaMestaForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) stisky_->Zapomen();
  UkazRezimKlavesnice();
}

void TUpravaMestaForm::UkazRezimKlavesnice() {
  // Down: dark with white letters; down and holding the keyboard: the
  // letters turn yellow, the arrows and digits go to the city.
  if (!SBKlavesnice->isChecked()) {
    SBKlavesnice->setStyleSheet(QString());
    return;
  }
  const bool drzi = isActiveWindow();
  SBKlavesnice->setStyleSheet(QStringLiteral("QToolButton { background: #000080; color: %1; font-weight: bold;"
                                             " border: 2px inset #404040; }")
                                  .arg(drzi ? QStringLiteral("#ffff00") : QStringLiteral("#ffffff")));
}

void TUpravaMestaForm::FormKeyPress(QKeyEvent* event) {
  // The key handlers ask only whether the button is down, not whether it is
  // enabled: with keyboard mode left on, keys edit the city during a run too.
  if (!SBKlavesnice->isChecked()) {
    okna_.OvladaniForm->UpozorniNaRadek(ClenUpozorneni::Okno);
    return;
  }
  vokin_.DoPritomnosti();
  const QString znak = event->text();
  if (znak.size() == 1 && znak[0] >= u'0' && znak[0] <= u'9')
    vokin_.UpravPaletou(UpravaPalety::Znacky, znak[0].digitValue());
}

void TUpravaMestaForm::FormKeyUp(int klavesa) {
  // Only a real release of a key pressed here acts, so holding a key acts
  // once and the Enter that closed a box does nothing.
  if (!SBKlavesnice->isChecked()) return;
  vokin_.DoPritomnosti();
  switch (klavesa) {
    case Qt::Key_Return:
    case Qt::Key_Enter: vokin_.UpravPaletou(UpravaPalety::DevetZnacek); break;
    case Qt::Key_Space: vokin_.UpravPaletou(UpravaPalety::PrepniZed); break;
    case Qt::Key_Left: vokin_.UpravPaletou(UpravaPalety::Posun, Zapad); break;
    case Qt::Key_Up: vokin_.UpravPaletou(UpravaPalety::Posun, Sever); break;
    case Qt::Key_Right: vokin_.UpravPaletou(UpravaPalety::Posun, Vychod); break;
    case Qt::Key_Down: vokin_.UpravPaletou(UpravaPalety::Posun, Jih); break;
    default: break;
  }
}

}  // namespace vokin
