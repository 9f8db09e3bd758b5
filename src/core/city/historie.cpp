/*
 * Keeps a fixed ring of records, each holding the state before one action, and rebuilds earlier
 * cities by undoing newer records from the present one. Zacni allocates the ring, Zaznamenej fills
 * it during the run, and Po and Radek read it by step number.
 */
#include "historie.h"

#include <algorithm>

namespace vokin {

void HistorieBehu::NastavKapacitu(size_t kapacita) {
  kapacita_ = kapacita;
  Zahod();
  zaznamy_ = {};
}

void HistorieBehu::Zacni() {
  Zahod();
  // Made once, at the first recorded run: a record then costs one store.
  if (zaznamy_.size() != kapacita_) zaznamy_.resize(kapacita_);
  nahrava_ = kapacita_ > 0;
}

void HistorieBehu::Ukonci(uint64_t generacePameti) {
  nahrava_ = false;
  generace_ = generacePameti;
}

void HistorieBehu::Zahod() {
  // The ring stays allocated: the next run reuses it.
  dalsi_ = 0;
  drzeno_ = 0;
  celkem_ = 0;
  nahrava_ = false;
}

void HistorieBehu::ZrusPosledni() {
  if (drzeno_ == 0) return;
  // Steps back one slot, wrapping from 0 to the ring's end.
  dalsi_ = dalsi_ == 0 ? kapacita_ - 1 : dalsi_ - 1;
  --drzeno_;
  --celkem_;
}

const HistorieBehu::Zaznam& HistorieBehu::Cislo(long krok) const {
  // Record krok sits in slot (krok-1) % kapacita: with 100000 slots, step 100001 overwrites step 1
  // in slot 0.
  return zaznamy_[static_cast<size_t>(krok - 1) % kapacita_];
}

Mesto HistorieBehu::Po(long krok, const Mesto& pritomnost) const {
  Mesto m = pritomnost;
  krok = std::clamp(krok, Nejstarsi(), celkem_);
  // Undoes records from newest to oldest down to krok. A record outside the grid restores only the
  // robot.
  for (long i = celkem_; i > krok; --i) {
    const Zaznam& z = Cislo(i);
    m.PostavVokina(z.x, z.y, z.smer);
    if (Mesto::VPoli(z.x, z.y)) m.NastavKod(z.x, z.y, z.kod);
  }
  // PostavVokina leaves the sensing flags stale, so they are recomputed here.
  m.ZjistiOkoli();
  return m;
}

int32_t HistorieBehu::Radek(long krok) const {
  // Step Nejstarsi() is the city before any kept record, so no line did it.
  if (krok <= Nejstarsi() || krok > celkem_) return BezRadku;
  return Cislo(krok).radek;
}

}  // namespace vokin
