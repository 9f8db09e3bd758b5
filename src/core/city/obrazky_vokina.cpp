/*
 * Collects each heading's opaque pixels from the picture table as its whole picture. For each pair
 * of headings whose pixels sit in the same places, it keeps only the pixels whose colour differs.
 */
#include "obrazky_vokina.h"

#include <algorithm>
#include <vector>

#include "kresleni.h"

namespace vokin {

namespace {

using BodyObrazku = std::vector<BodObrazku>;

// Row by row, columns counted from 1, so every heading lists its pixels in the same order.
BodyObrazku Neprusvitne(size_t smer) {
  BodyObrazku body;
  for (int r = 1; r <= VelikostPole; ++r)
    for (int c = 1; c <= VelikostPole; ++c) {
      const char znak = Obrazky[smer][static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
      if (znak != ' ') body.push_back({static_cast<int8_t>(c), static_cast<int8_t>(r), BarvyObrazku(znak)});
    }
  return body;
}

// Compares positions only, in order, and the two lists must also be the same length.
bool StejneNeprusvitne(const BodyObrazku& a, const BodyObrazku& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const BodObrazku& x, const BodObrazku& y) { return x.c == y.c && x.r == y.r; });
}

}  // namespace

void ObrazkyVokina::Priprav(int sirkaPlatna) {
  std::array<BodyObrazku, 5> vse;
  for (size_t smer = 0; smer < vse.size(); ++smer) {
    vse[smer] = Neprusvitne(smer);
    cele_[smer] = PripravenyObrazek(vse[smer], sirkaPlatna);
  }
  for (size_t z = 0; z < vse.size(); ++z)
    for (size_t na = 0; na < vse.size(); ++na) {
      prechodne_[z][na] = StejneNeprusvitne(vse[z], vse[na]);
      if (!prechodne_[z][na]) continue;
      BodyObrazku zmenene;
      // With the same shape, pixel i is the same place in both pictures, and a heading over itself
      // keeps no pixels.
      for (size_t i = 0; i < vse[na].size(); ++i)
        if (vse[na][i].barva != vse[z][i].barva) zmenene.push_back(vse[na][i]);
      prechody_[z][na] = PripravenyObrazek(std::move(zmenene), sirkaPlatna);
    }
}

}  // namespace vokin
