#include "app/city/mestoform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include "app/city/obraz_mesta.h"
#include "app/shell/okna.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"

namespace vokin {

namespace {
constexpr int Okraj = 5;
constexpr int Fuchsiova = 13;
constexpr int TikPauzy = 10;  // ms
constexpr qint64 Snimek = 10;  // ms: faster than a screen shows frames
}  // namespace

TMestoForm::TMestoForm(Vokin& vokin, OknaAplikace& okna)
    : QWidget(nullptr, PevneNastrojoveOkno()), vokin_(vokin), okna_(okna) {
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
  odlozeneKresleni_ = new QTimer(this);
  odlozeneKresleni_->setSingleShot(true);
  odlozeneKresleni_->setTimerType(Qt::PreciseTimer);
  connect(odlozeneKresleni_, &QTimer::timeout, this, &TMestoForm::NakresliHned);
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
  // A step shorter than a screen frame cannot be seen anyway, and painting
  // every one would slow the fastest runs many times over; the newest state
  // is always painted within one frame.
  if (!posledniKresleni_.isValid() || posledniKresleni_.elapsed() >= Snimek) {
    odlozeneKresleni_->stop();
    NakresliHned();
  } else if (!odlozeneKresleni_->isActive()) {
    odlozeneKresleni_->start(static_cast<int>(Snimek - posledniKresleni_.elapsed()));
  }
}

void TMestoForm::NakresliHned() {
  Image_Mesto->repaint();
  posledniKresleni_.start();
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
    okna_.OvladaniForm->UpozorniNaRadek(ClenUpozorneni::Okno);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vokin
