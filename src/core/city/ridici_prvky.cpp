/*
 * Switches the fastest mode, keeping the speed to give back, and turns the speed setting into a
 * wait.
 */
#include "ridici_prvky.h"

#include <algorithm>

namespace vokin {

void RidiciPrvky::PrepniNejrychlejsi(bool zapnout) {
  if (zapnout) {
    Nejrychlejsi = true;
    ++Zapnuti;
    UlozenaRychlost = static_cast<int16_t>(Rychlost);
    Rychlost = 100;
  } else {
    Nejrychlejsi = false;
    Rychlost = UlozenaRychlost;
  }
}

void RidiciPrvky::Zastav() {
  Stop = true;
  Pauza = false;
  Krok = false;
}

void RidiciPrvky::PoBehu() {
  if (Nejrychlejsi) {
    Nejrychlejsi = false;
    Rychlost = UlozenaRychlost;
  }
}

int RidiciPrvky::IntervalProdlevy() const {
  if (Rychlost >= 100) return 0;
  // Speed 1 waits 298 ms, 50 waits 151 and 99 waits 4; anything below 1 counts as 1.
  return 301 - 3 * std::max(Rychlost, 1);
}

}  // namespace vokin
