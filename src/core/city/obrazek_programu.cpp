#include "obrazek_programu.h"

#include "kresleni.h"
#include "mesto.h"

namespace vokin {

Platno ObrazekProgramu() {
  constexpr int Meritko = 3;
  // The picture's 20 rows use 19 (the last is blank): one pixel lower than
  // the middle looks centred.
  constexpr int X0 = (VelikostObrazkuProgramu - VelikostPole * Meritko) / 2;
  constexpr int Y0 = X0 + 1;
  Platno obrazek(VelikostObrazkuProgramu, VelikostObrazkuProgramu, Paleta[0]);
  const auto& radky = Obrazky[Vychod];
  for (int r = 0; r < VelikostPole; ++r)
    for (int c = 0; c < VelikostPole; ++c) {
      const char znak = radky[static_cast<size_t>(r)][c];
      if (znak == ' ') continue;
      for (int dy = 0; dy < Meritko; ++dy)
        for (int dx = 0; dx < Meritko; ++dx)
          obrazek.NastavBod(X0 + c * Meritko + dx, Y0 + r * Meritko + dy, BarvyObrazku(znak));
    }
  return obrazek;
}

}  // namespace vokin
