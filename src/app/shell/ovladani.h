#pragma once
// The console "Nové příkazy": the program memory in Memo_Monitor and the
// command line Radek, whose lines go to the dispatcher.
#include <QPalette>
#include <QWidget>

#include "fronta_radku.h"
#include "language/historie_radku.h"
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
  // The text and the command line's height scaled with the city's zoom.
  void NastavMeritko(int meritko);
  // The lines typed so far, for Up and Down.
  const HistorieRadku& Historie() const { return historie_; }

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
  // Up, Down and Esc on the command line; true when the key was taken.
  bool KlavesaRadku(int klavesa);
  // A paste with a line break: the command line's whole text with it.
  void NapisProgram(const QString& text);
  void Timer1Timer();

  Vokin& vokin_;
  QPalette normalniPaleta_;
  FrontaRadku fronta_;
  HistorieRadku historie_;
  QString cekajiciProgram_;
  int meritko_ = 1;
};

}  // namespace vokin
