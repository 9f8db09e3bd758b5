#include "app/city/mestoform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <climits>
#include <thread>

#include "app/city/obraz_mesta.h"
#include "app/shell/okna.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"
#include "app/shell/vlastnik_klavesnice.h"

namespace vokin {

namespace {
constexpr int Okraj = 5;
constexpr int Fuchsiova = 13;
constexpr int Seda = 8;
constexpr int TikPauzy = 10;   // ms
constexpr qint64 Snimek = 10;  // ms: faster than a screen shows frames
// ms between two turns of the windows in the fastest mode: the stop button
// still acts at once.
constexpr qint64 UdalostiNejrychleji = 2;
constexpr int UdalostiNejdele = 3;  // ms
}  // namespace

TMestoForm::TMestoForm(Vokin& vokin, OknaAplikace& okna)
    : QWidget(nullptr, PevneNastrojoveOkno()), vokin_(vokin), okna_(okna) {
  setObjectName(QStringLiteral("MestoForm"));
  setWindowTitle(QStringLiteral("Město"));
  NastavBarvuPozadi(this, QColor::fromRgb(Paleta[Fuchsiova]));

  Image_Mesto = new ObrazMesta([this]() -> const Platno& { return vokin_.ZobrazenyObraz(); }, this);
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

QSize TMestoForm::VelikostPriMeritku(int meritko) const {
  const Platno& obraz = vokin_.Obraz();
  return {obraz.Sirka() * meritko + 2 * Okraj, obraz.Vyska() * meritko + 2 * Okraj};
}

void TMestoForm::PrizpusobVelikost() {
  const QSize velikost = VelikostPriMeritku(Image_Mesto->Meritko());
  Image_Mesto->setGeometry(Okraj, Okraj, velikost.width() - 2 * Okraj, velikost.height() - 2 * Okraj);
  setFixedSize(velikost);
}

void TMestoForm::NastavMeritko(int meritko) {
  Image_Mesto->NastavMeritko(meritko);
  PrizpusobVelikost();
}

void TMestoForm::Prekresli() {
  ObnovRamecek();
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

void TMestoForm::ObnovRamecek() {
  const bool minulost = vokin_.ZobrazenaMinulost().has_value();
  if (minulost == minulost_) return;
  minulost_ = minulost;
  NastavBarvuPozadi(this, QColor::fromRgb(Paleta[minulost ? Seda : Fuchsiova]));
}

void TMestoForm::NakresliHned() {
  Image_Mesto->PrekresliHned();
  posledniKresleni_.start();
}

void TMestoForm::Prodleva() {
  // Handling events costs far more than a fast action: the fastest mode
  // handles them on a time basis (the pause and stop buttons are read only
  // from events, so nothing is missed in between).
  if (!vokin_.Ridici().Nejrychlejsi || !posledniUdalosti_.isValid() ||
      posledniUdalosti_.elapsed() >= UdalostiNejrychleji) {
    ZpracujUdalosti();
  }
  if (vokin_.Ridici().Pauza) {
    Cekej(TikPauzy);
    konecCekani_.reset();  // after a pause the pace starts afresh
  }
  const int interval = vokin_.Ridici().IntervalProdlevy();
  if (interval <= 0) return;
  const auto ted = Hodiny::now();
  const auto krok = std::chrono::milliseconds(interval);
  // Counted from the previous wait's end while the run keeps pace; a longer
  // gap (a new run, a message box, a slow step) starts afresh.
  const bool navazuje = konecCekani_ && ted - *konecCekani_ <= krok;
  CekejDo(navazuje ? *konecCekani_ + krok : ted + krok);
}

void TMestoForm::Udrzuj() {
  ZpracujUdalosti();
  if (vokin_.Ridici().Pauza) {
    Cekej(TikPauzy);
    konecCekani_.reset();
  }
}

void TMestoForm::ZpracujUdalosti() {
  // A click read from the X server in one pass is delivered only in the
  // next: take what is pending, up to a few milliseconds.
  QCoreApplication::processEvents(QEventLoop::AllEvents, UdalostiNejdele);
  posledniUdalosti_.start();
}

void TMestoForm::CekejDo(Hodiny::time_point termin) {
  pauzaBehemCekani_ = false;
  // The timer counts whole milliseconds; the rest below one is slept.
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(termin - Hodiny::now()).count();
  if (ms > 0) Cekej(static_cast<int>(ms));
  if (pauzaBehemCekani_) {
    konecCekani_ = Hodiny::now();
    return;
  }
  std::this_thread::sleep_until(termin);
  konecCekani_ = termin;
}

void TMestoForm::Cekej(int ms) {
  QEventLoop smycka;
  smycka_ = &smycka;
  Timer1->start(ms);
  // Ends only through Timer1Timer, which keeps ticking while paused.
  smycka.exec();
  Timer1->stop();
  smycka_ = nullptr;
  posledniUdalosti_.start();
}

void TMestoForm::Timer1Timer() {
  if (vokin_.Ridici().Pauza) {
    pauzaBehemCekani_ = true;
    return;
  }
  Timer1->stop();
  if (smycka_) smycka_->quit();
}

void TMestoForm::keyPressEvent(QKeyEvent* event) {
  // A window manager gave this window the keyboard as it came back: the key
  // goes on where the pupil was typing.
  if (okna_.Klavesnice().Predej(event)) return;
  if (CestaZpet(event->key())) return;
  if (!event->text().isEmpty()) {
    okna_.OvladaniForm->UpozorniNaRadek(ClenUpozorneni::Okno);
    return;
  }
  QWidget::keyPressEvent(event);
}

bool TMestoForm::CestaZpet(int klavesa) {
  switch (klavesa) {
    case Qt::Key_Left: vokin_.PosunVHistorii(-1); return true;
    case Qt::Key_Right: vokin_.PosunVHistorii(+1); return true;
    case Qt::Key_PageUp: vokin_.PosunVHistorii(-10); return true;
    case Qt::Key_PageDown: vokin_.PosunVHistorii(+10); return true;
    case Qt::Key_Home: vokin_.PosunVHistorii(LONG_MIN); return true;
    case Qt::Key_End: vokin_.PosunVHistorii(LONG_MAX); return true;
    case Qt::Key_Escape: vokin_.DoPritomnosti(); return true;
    default: return false;
  }
}

}  // namespace vokin
