#include "app/city/medit.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/city/obrazky_tlacitek.h"
#include "app/city/rychl.h"
#include "app/shell/okna.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"

namespace vokin {

namespace {

constexpr int Fuchsiova = 13;

struct Navrh {
  QToolButton* TUpravaMestaForm::*tlacitko;
  const char* jmeno;
  int x, y, sirka, vyska;
  const char* napoveda;  // nullptr: no hint
  ObrazekTlacitka obrazek;
};

// Places and sizes for 120 pixels per inch.
const Navrh NavrhTlacitek[] = {
    {&TUpravaMestaForm::Sb1, "Sb1", 5, 5, 31, 31, "Položí značku", ObrazekTlacitka::PolozZnacku},
    {&TUpravaMestaForm::Sb2, "Sb2", 42, 5, 31, 31, "Udělá krok na sever", ObrazekTlacitka::Sever},
    {&TUpravaMestaForm::Sb3, "Sb3", 79, 5, 31, 31, "Zvedne značku", ObrazekTlacitka::ZvedniZnacku},
    {&TUpravaMestaForm::Sb4, "Sb4", 116, 5, 31, 31, "Položí nebo zvedne 9 značek",
     ObrazekTlacitka::DevetZnacek},
    {&TUpravaMestaForm::Sb5, "Sb5", 5, 42, 31, 32, "Udělá krok na západ", ObrazekTlacitka::Zapad},
    {&TUpravaMestaForm::Sb6, "Sb6", 42, 42, 31, 32, "Udělá krok na jih", ObrazekTlacitka::Jih},
    {&TUpravaMestaForm::Sb7, "Sb7", 79, 42, 31, 32, "Udělá krok na východ", ObrazekTlacitka::Vychod},
    {&TUpravaMestaForm::Sb8, "Sb8", 116, 42, 31, 32, "Vytvoří nebo zničí zeď", ObrazekTlacitka::Zed},
    {&TUpravaMestaForm::RSb1, "RSb1", 21, 23, 31, 32, nullptr, ObrazekTlacitka::Stop},
    {&TUpravaMestaForm::RSb2, "RSb2", 61, 23, 31, 32, "Nastaví nejrychlejší režim Vokinovy činnosti",
     ObrazekTlacitka::Nejrychlejsi},
    {&TUpravaMestaForm::RSb3, "RSb3", 101, 23, 31, 32, "Pozastaví činnost Vokina",
     ObrazekTlacitka::Pauza},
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
    this->*n.tlacitko = t;
  }

  SBKlavesnice = new QToolButton(this);
  SBKlavesnice->setObjectName(QStringLiteral("SBKlavesnice"));
  SBKlavesnice->setGeometry(meritko(5), meritko(80), meritko(142), meritko(25));
  SBKlavesnice->setFocusPolicy(Qt::NoFocus);
  SBKlavesnice->setText(QStringLiteral("Použít klávesnici"));
  SBKlavesnice->setToolTip(QStringLiteral(
      "Pohyb - špiky, Mezera - zeď/mazání, ENTER - značky, Čísla - položení určitého počtu značek"));
  SBKlavesnice->setCheckable(true);

  RSb2->setCheckable(true);
  RSb3->setCheckable(true);
  for (QToolButton* t : {RSb1, RSb2, RSb3}) t->hide();

  connect(RSb1, &QToolButton::clicked, this, &TUpravaMestaForm::StopniCinnostVokina);
  connect(RSb2, &QToolButton::toggled, this, &TUpravaMestaForm::RSb2Click);
  connect(RSb3, &QToolButton::toggled, this, &TUpravaMestaForm::RSb3Click);
  connect(SBKlavesnice, &QToolButton::toggled, this, &TUpravaMestaForm::SBKlavesniceClick);
  // The editing buttons (Sb1..Sb8) and the keyboard mode get their actions
  // with the city editing; until then they only show.

  setFixedSize(meritko(153), meritko(111));
}

void TUpravaMestaForm::ObnovRidici() {
  const QSignalBlocker b2(RSb2);
  const QSignalBlocker b3(RSb3);
  RSb2->setChecked(vokin_.ridici.Nejrychlejsi);
  RSb3->setChecked(vokin_.ridici.Pauza);
  okna_.RychlostVokinaForm->ObnovRychlost();
}

void TUpravaMestaForm::StopniCinnostVokina() {
  vokin_.ridici.Zastav();
  ObnovRidici();
}

void TUpravaMestaForm::RSb2Click(bool dole) {
  vokin_.ridici.PrepniNejrychlejsi(dole);
  okna_.RychlostVokinaForm->ObnovRychlost();
}

void TUpravaMestaForm::RSb3Click(bool dole) {
  vokin_.ridici.Pauza = dole;
  // Pause and keyboard mode share one group: at most one of them is down.
  if (dole) SBKlavesnice->setChecked(false);
}

void TUpravaMestaForm::SBKlavesniceClick(bool dole) {
  if (dole) RSb3->setChecked(false);
}

void TUpravaMestaForm::keyPressEvent(QKeyEvent* event) {
  if (event->text().isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  // With the keyboard mode on the palette uses the keys itself.
  if (!SBKlavesnice->isChecked()) okna_.OvladaniForm->UpozorniNaRadek(ClenUpozorneni::Okno);
}

}  // namespace vokin
