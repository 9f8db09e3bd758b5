#include "historie.h"

#include <algorithm>

namespace vokin {

void HistorieBehu::NastavKapacitu(size_t kapacita) {
  kapacita_ = std::max<size_t>(kapacita, 1);
  Zahod();
  zaznamy_.shrink_to_fit();
}

void HistorieBehu::Zacni() {
  Zahod();
  nahrava_ = true;
}

void HistorieBehu::Ukonci(uint64_t generacePameti) {
  nahrava_ = false;
  generace_ = generacePameti;
}

void HistorieBehu::Zahod() {
  // The buffer stays allocated: the next run reuses it.
  zaznamy_.clear();
  dalsi_ = 0;
  celkem_ = 0;
  nahrava_ = false;
}

const HistorieBehu::Zaznam& HistorieBehu::Cislo(long krok) const {
  return zaznamy_[static_cast<size_t>(krok - 1) % kapacita_];
}

Mesto HistorieBehu::Po(long krok, const Mesto& pritomnost) const {
  Mesto m = pritomnost;
  krok = std::clamp(krok, Nejstarsi(), celkem_);
  for (long i = celkem_; i > krok; --i) {
    const Zaznam& z = Cislo(i);
    m.X = z.x;
    m.Y = z.y;
    m.Smer = z.smer;
    if (Mesto::VPoli(z.x, z.y)) m.Kod(z.x, z.y) = z.kod;
  }
  m.ZjistiOkoli();
  return m;
}

int32_t HistorieBehu::Radek(long krok) const {
  if (krok <= Nejstarsi() || krok > celkem_) return BezRadku;
  return Cislo(krok).radek;
}

}  // namespace vokin
