#pragma once
// The speed dialog "Vokinova rychlost": the scroll bar shows and sets the
// core's speed (1..100, 100 = no wait).
#include <QDialog>

#include "vokin.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace vokin {

class TRychlostVokinaForm : public QDialog {
  Q_OBJECT

 public:
  explicit TRychlostVokinaForm(Vokin& vokin);

  // Modal, centred on the screen.
  void Ukaz();
  // The scroll bar follows the core's speed (fastest mode, end of a run).
  void ObnovRychlost();

  QLabel* Label1 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void ScrollBar1Change(int pozice);

  Vokin& vokin_;
};

}  // namespace vokin
