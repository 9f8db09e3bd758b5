#pragma once
// The About box "O programu": the program's picture, name, version and date.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vokin {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* vlastnik);

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* OKButton = nullptr;
};

// "O programu": a fresh box, shown modally, destroyed when it closes.
void Oprogramu1Click(QWidget* vlastnik);

}  // namespace vokin
