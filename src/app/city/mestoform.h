#pragma once
// The city window "Město": the city image in a fuchsia frame, and the pacing
// of a running command.
#include <QElapsedTimer>
#include <QWidget>
#include <chrono>
#include <optional>

#include "vokin.h"

class QTimer;
class QEventLoop;

namespace vokin {

class ObrazMesta;
class OknaAplikace;

class TMestoForm : public QWidget {
  Q_OBJECT

 public:
  TMestoForm(Vokin& vokin, OknaAplikace& okna);

  // Client area: the canvas at the zoom plus a 5-pixel frame each way.
  void PrizpusobVelikost();
  QSize VelikostPriMeritku(int meritko) const;
  // The picture scaled 1x..4x; the canvas stays 1:1.
  void NastavMeritko(int meritko);
  // The canvas changed: show it at once.
  void Prekresli();
  // The frame: fuchsia, grey while a past step is shown.
  void ObnovRamecek();
  // Between two steps of a run: events, the pause, then the speed's wait.
  void Prodleva();
  // Between lines without actions: events, and a pause pressed meanwhile
  // holds the run here.
  void Udrzuj();

  ObrazMesta* Image_Mesto = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Left / Right, PgUp / PgDn, Home / End and Esc: the way back through the
  // last run. True when the key is one of them.
  bool CestaZpet(int klavesa);

 private:
  using Hodiny = std::chrono::steady_clock;
  void ZpracujUdalosti();
  void Cekej(int ms);
  void CekejDo(Hodiny::time_point termin);
  void Timer1Timer();
  void NakresliHned();

  Vokin& vokin_;
  OknaAplikace& okna_;
  QEventLoop* smycka_ = nullptr;
  QTimer* odlozeneKresleni_ = nullptr;
  QElapsedTimer posledniKresleni_;
  // The fastest mode lets the windows answer every few milliseconds, not
  // after every action.
  QElapsedTimer posledniUdalosti_;
  // The end of the last speed wait: the next one is counted from it, so the
  // time spent drawing between two waits is not added to the pace.
  std::optional<Hodiny::time_point> konecCekani_;
  bool pauzaBehemCekani_ = false;
  bool minulost_ = false;
};

}  // namespace vokin
