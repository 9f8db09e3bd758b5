#pragma once
// The repeat-count dialog "Počet opakování": completes a bare OPAKUJ.
#include <QDialog>

class QLabel;
class QPushButton;
class QScrollBar;

namespace vokin {

class TPocetOpakovaniForm : public QDialog {
  Q_OBJECT

 public:
  TPocetOpakovaniForm();

  // Waits for the choice and gives the count (1..99); it stays for the next
  // showing.
  int Vyber();

  QLabel* Label1 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void ScrollBar1Change(int pozice);
};

}  // namespace vokin
