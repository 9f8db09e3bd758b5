#pragma once
// The city window "Město": the city image in a fuchsia frame, and the pacing
// of a running command.
#include <QElapsedTimer>
#include <QWidget>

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

  // Client area: the canvas plus a 5-pixel frame each way.
  void PrizpusobVelikost();
  // The canvas changed: show it at once (a resized canvas resizes the window).
  void Prekresli();
  // Between two steps of a run: events, the pause, then the speed's wait.
  void Prodleva();

  ObrazMesta* Image_Mesto = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Cekej(int ms);
  void Timer1Timer();
  void NakresliHned();

  Vokin& vokin_;
  OknaAplikace& okna_;
  QEventLoop* smycka_ = nullptr;
  QTimer* odlozeneKresleni_ = nullptr;
  QElapsedTimer posledniKresleni_;
};

}  // namespace vokin
