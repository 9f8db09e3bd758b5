#pragma once
// The palette "Úprava města": city editing buttons, and in their place during
// a run the stop, fastest-mode and pause buttons.
#include <QWidget>

#include "vokin.h"

class QToolButton;

namespace vokin {

class OknaAplikace;
class StiskyKlaves;

class TUpravaMestaForm : public QWidget {
  Q_OBJECT

 public:
  TUpravaMestaForm(Vokin& vokin, OknaAplikace& okna);

  // The run buttons show the core's run controls again.
  void ObnovRidici();

  QToolButton* Sb1 = nullptr;
  QToolButton* Sb2 = nullptr;
  QToolButton* Sb3 = nullptr;
  QToolButton* Sb4 = nullptr;
  QToolButton* Sb5 = nullptr;
  QToolButton* Sb6 = nullptr;
  QToolButton* Sb7 = nullptr;
  QToolButton* Sb8 = nullptr;
  QToolButton* RSb1 = nullptr;
  QToolButton* RSb2 = nullptr;
  QToolButton* RSb3 = nullptr;
  QToolButton* SBKlavesnice = nullptr;

  // The editing buttons; SbClick moves the robot by the pressed button's Tag.
  void Sb1Click();
  void Sb3Click();
  void Sb4Click();
  void Sb8Click();
  void SbClick();

 protected:
  // Typed characters: a digit puts that many marks (keyboard mode).
  void keyPressEvent(QKeyEvent* event) override;
  // Enter, Space and the arrows act when the key is released (keyboard mode).
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FormKeyPress(QKeyEvent* event);
  void FormKeyUp(int klavesa);
  // Shows plainly whether keyboard mode is on and whether the palette has
  // the keyboard: do the arrows go to the city?
  void UkazRezimKlavesnice();
  void StopniCinnostVokina();
  void RSb2Click(bool dole);
  void RSb3Click(bool dole);
  void SBKlavesniceClick(bool dole);

  Vokin& vokin_;
  OknaAplikace& okna_;
  StiskyKlaves* stisky_ = nullptr;
};

}  // namespace vokin
