#include "app/city/mestoform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include "app/city/obraz_mesta.h"
#include "app/shell/okna.h"
#include "app/shell/ovladani.h"

namespace vokin {

TMestoForm* MestoForm = nullptr;

namespace {
constexpr int Okraj = 5;
constexpr int Fuchsiova = 13;
constexpr int TikPauzy = 10;  // ms
}  // namespace

TMestoForm::TMestoForm(Vokin& vokin) : QWidget(nullptr, PevneNastrojoveOkno()), vokin_(vokin) {
  setObjectName(QStringLiteral("MestoForm"));
  setWindowTitle(QStringLiteral("Město"));
  NastavBarvuPozadi(this, QColor::fromRgb(Paleta[Fuchsiova]));

  Image_Mesto = new ObrazMesta(vokin_.kresleni.Obraz(), this);
  Image_Mesto->setObjectName(QStringLiteral("Image_Mesto"));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // A coarse timer may fire several milliseconds early and shorten the pace.
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &TMestoForm::Timer1Timer);
  PrizpusobVelikost();
}

void TMestoForm::PrizpusobVelikost() {
  const Platno& obraz = vokin_.kresleni.Obraz();
  Image_Mesto->setGeometry(Okraj, Okraj, obraz.Sirka(), obraz.Vyska());
  setFixedSize(obraz.Sirka() + 2 * Okraj, obraz.Vyska() + 2 * Okraj);
}

void TMestoForm::Prekresli() {
  const Platno& obraz = vokin_.kresleni.Obraz();
  if (Image_Mesto->width() != obraz.Sirka() || Image_Mesto->height() != obraz.Vyska()) {
    PrizpusobVelikost();
  }
  Image_Mesto->repaint();
}

void TMestoForm::Prodleva() {
  QCoreApplication::processEvents();
  if (vokin_.ridici.Pauza) Cekej(TikPauzy);
  const int interval = vokin_.ridici.IntervalProdlevy();
  if (interval > 0) Cekej(interval);
}

void TMestoForm::Cekej(int ms) {
  QEventLoop smycka;
  smycka_ = &smycka;
  Timer1->start(ms);
  // Ends only through Timer1Timer, which keeps ticking while paused.
  smycka.exec();
  Timer1->stop();
  smycka_ = nullptr;
}

void TMestoForm::Timer1Timer() {
  if (vokin_.ridici.Pauza) return;
  Timer1->stop();
  if (smycka_) smycka_->quit();
}

void TMestoForm::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty()) {
    OvladaniForm->UpozorniNaRadek(ClenUpozorneni::Okno);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vokin
