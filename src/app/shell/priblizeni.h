#pragma once
// The zoom for projectors: Ctrl+Plus, Ctrl+Minus and Ctrl+0 in any Vokin
// window scale the city window's picture 1x..4x with crisp pixels, and the
// console's and the known commands' text with it; the windows are placed
// again by the start-up layout for the new size. A zoom at which that layout
// leaves the screen is not offered. The choice is remembered between starts.
#include <QObject>
#include <Qt>

namespace vokin {

class OknaAplikace;

enum class PovelPriblizeni { Zadny, Vetsi, Mensi, Puvodni };

// Ctrl with + (or =, where US keyboards have it), - or 0 (or é, where Czech
// keyboards have it), also on the keypad.
PovelPriblizeni PovelKlavesy(int klavesa, Qt::KeyboardModifiers modifikatory);

class PriblizeniMesta : public QObject {
 public:
  static constexpr int Nejmensi = 1;
  static constexpr int Nejvetsi = 4;

  // Reads the remembered zoom; the keys act once the windows are shown.
  explicit PriblizeniMesta(OknaAplikace& okna);

  int Meritko() const { return meritko_; }
  // Whether the start-up layout fits the screen with the city at this zoom.
  bool Vejde(int meritko) const;
  // The zoom chosen, as far as it fits (a larger city loaded meanwhile may
  // need less); the windows follow, placed again. False when it does not fit
  // at all (nothing changes then); 1x always fits.
  bool Zvol(int meritko);
  // The chosen zoom again, or the largest below it that fits: for a city of
  // another size, and at start. The caller places the windows.
  void Uplatni();

  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void Nastav(int meritko);

  OknaAplikace& okna_;
  int zvolene_ = Nejmensi;
  int meritko_ = Nejmensi;
};

}  // namespace vokin
