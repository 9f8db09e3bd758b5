/*
 * A size mismatch ends the comparison at once. Otherwise fields are listed row by row, then the
 * robot's place and heading are compared.
 */
#include "rozdily.h"

#include <algorithm>

namespace vokin {

RozdilMest Porovnej(const Mesto& skutecne, const Mesto& ocekavane) {
  RozdilMest r;
  if (skutecne.SirkaMesta() != ocekavane.SirkaMesta() || skutecne.VyskaMesta() != ocekavane.VyskaMesta()) {
    r.rozmer = true;
    return r;
  }
  // A damaged size never reads outside the grid.
  const int vyska = std::clamp<int>(skutecne.VyskaMesta(), 0, MaxRozmer);
  const int sirka = std::clamp<int>(skutecne.SirkaMesta(), 0, MaxRozmer);
  // Rows from 1, top first, columns within each row; a size clamped to 0 lists no fields.
  for (int radek = 1; radek <= vyska; ++radek)
    for (int sloupec = 1; sloupec <= sirka; ++sloupec)
      if (skutecne.Kod(sloupec, radek) != ocekavane.Kod(sloupec, radek)) r.pole.push_back({sloupec, radek});
  r.mistoRobota = skutecne.X() != ocekavane.X() || skutecne.Y() != ocekavane.Y();
  r.smerRobota = skutecne.Smer() != ocekavane.Smer();
  return r;
}

}  // namespace vokin
