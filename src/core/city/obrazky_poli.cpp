#include "obrazky_poli.h"

#include <algorithm>

namespace vokin {

namespace {

// Marks are red lines, walls white squares, fields black.
constexpr int BarvaPole = 0;
constexpr int BarvaZnacky = 12;
constexpr int BarvaZdi = 15;

// The field of this kind drawn with its corner at (0, 0).
void NakresliPole(Platno& platno, size_t druh) {
  constexpr int x1 = VelikostPole;
  constexpr int y1 = VelikostPole;
  Obdelnik(platno, 0, 0, x1, y1, BarvaPole, 1, BarvaPole);
  if (druh == ObrazkyPoli::DruhZdi) {
    // One pixel in from the top and left, so neighbouring walls stay apart.
    Obdelnik(platno, 1, 1, x1, y1, BarvaZdi, 1, BarvaZdi);
    return;
  }
  for (int k = 1; k <= static_cast<int>(druh); ++k)
    platno.Cara(1, x1 - 1, y1 - 1 - 2 * (k - 1), Paleta[BarvaZnacky]);
}

}  // namespace

void ObrazkyPoli::Priprav(const ObrazkyVokina& vokin) {
  sVokinem_.assign(PocetDruhu * PocetSmeru, ObrazekPole{});
  for (size_t smer = 0; smer < PocetSmeru; ++smer) {
    const auto& body = vokin.Cely(smer).Body();
    vejde_[smer] = std::all_of(body.begin(), body.end(), [](const BodObrazku& b) {
      return b.c >= 0 && b.r >= 0 && b.c < VelikostPole && b.r < VelikostPole;
    });
  }
  for (size_t druh = 0; druh < PocetDruhu; ++druh) {
    Platno platno(VelikostPole, VelikostPole);
    NakresliPole(platno, druh);
    for (size_t r = 0; r < pole_[druh].size(); ++r)
      std::copy_n(platno.Data() + r * VelikostPole, VelikostPole, pole_[druh][r].begin());
    for (size_t smer = 0; smer < PocetSmeru; ++smer) {
      if (!vejde_[smer]) continue;
      ObrazekPole& obrazek = sVokinem_[druh * PocetSmeru + smer];
      obrazek = pole_[druh];
      for (const BodObrazku& b : vokin.Cely(smer).Body())
        obrazek[static_cast<size_t>(b.r)][static_cast<size_t>(b.c)] = b.barva;
    }
  }
}

}  // namespace vokin
