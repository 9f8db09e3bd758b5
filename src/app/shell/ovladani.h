#pragma once
// The console "Nové příkazy": the program memory in Memo_Monitor and the
// command line Radek, whose lines go to the dispatcher.
#include <QPalette>
#include <QWidget>

#include "vokin.h"

class QLineEdit;
class QTimer;

namespace vokin {

class PohledRadku;

// Who sends the pupil back to the command line: a window activates the
// console; the console's own memo focuses the command line directly.
enum class ClenUpozorneni { Okno, Memo };

class TOvladaniForm : public QWidget {
  Q_OBJECT

 public:
  explicit TOvladaniForm(Vokin& vokin);

  // A key typed where no text goes: the command line shows red for 300 ms.
  void UpozorniNaRadek(ClenUpozorneni clen);
  // The memo shows the program memory again.
  void ObnovPamet();
  // The console active, the keyboard on the command line.
  void VratNaRadek();
  bool RadekZvyraznen() const;

  PohledRadku* Memo_Monitor = nullptr;
  QLineEdit* Radek = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void FormResize();
  void FormActivate();
  void RadekKeyPress();
  void Timer1Timer();

  Vokin& vokin_;
  QPalette normalniPaleta_;
};

}  // namespace vokin
