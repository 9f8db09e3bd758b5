#pragma once
// The known-commands window "Známé příkazy": every name the robot knows.
#include <QWidget>

#include "vokin.h"

namespace vokin {

class PohledRadku;

class OknaAplikace;

class TSeznamForm : public QWidget {
  Q_OBJECT

 public:
  TSeznamForm(Vokin& vokin, OknaAplikace& okna);

  // The list shows the core's known-command list again.
  void ObnovSeznam();
  // The text scaled with the city's zoom.
  void NastavMeritko(int meritko);

  PohledRadku* ListBox_Seznam = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormResize();

  Vokin& vokin_;
  OknaAplikace& okna_;
};

}  // namespace vokin
