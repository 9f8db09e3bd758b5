#include "platno.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>

namespace vokin {

const std::array<Barva, 16> Paleta{
    0xFF000000u,  // black
    0xFF000080u,  // navy
    0xFF008000u,  // green
    0xFF008080u,  // teal
    0xFF800000u,  // maroon
    0xFF800080u,  // purple
    0xFF808000u,  // olive
    0xFFC0C0C0u,  // silver
    0xFF808080u,  // gray
    0xFF0000FFu,  // blue
    0xFF00FF00u,  // lime
    0xFF00FFFFu,  // aqua
    0xFFFF0000u,  // red
    0xFFFF00FFu,  // fuchsia
    0xFFFFFF00u,  // yellow
    0xFFFFFFFFu,  // white
};

namespace {

// An index outside the table draws black rather than reading past it.
Barva BarvaPalety(int index) {
  return index >= 0 && index < static_cast<int>(Paleta.size()) ? Paleta[static_cast<size_t>(index)] : Paleta[0];
}

}  // namespace

Platno::Platno(int sirka, int vyska, Barva barva)
    : sirka_(std::max(sirka, 0)),
      vyska_(std::max(vyska, 0)),
      body_(static_cast<size_t>(sirka_) * static_cast<size_t>(vyska_), barva) {}

Barva Platno::Bod(int x, int y) const {
  if (x < 0 || y < 0 || x >= sirka_ || y >= vyska_) return 0;
  return body_[Misto(x, y)];
}

uint64_t Platno::NovaVerze() {
  // Far apart, so that no canvas reaches another's numbers by drawing.
  static std::atomic<uint64_t> dalsi{0};
  return (++dalsi) << 32;
}

void Platno::NastavBod(int x, int y, Barva barva) {
  ++verze_;
  if (x < 0 || y < 0 || x >= sirka_ || y >= vyska_) return;
  body_[Misto(x, y)] = barva;
}

PripravenyObrazek::PripravenyObrazek(std::vector<BodObrazku> body, int sirkaPlatna)
    : body_(std::move(body)), sirkaPlatna_(sirkaPlatna) {
  // A pixel left of or above the corner has no offset: such a picture is always clipped.
  if (sirkaPlatna < 0 ||
      std::any_of(body_.begin(), body_.end(), [](const BodObrazku& b) { return b.c < 0 || b.r < 0; })) {
    sirkaPlatna_ = -1;
    return;
  }
  posuny_.reserve(body_.size());
  for (const BodObrazku& b : body_) posuny_.push_back({static_cast<uint32_t>(b.r * sirkaPlatna + b.c), b.barva});
}

void Platno::NastavBody(int x0, int y0, const PripravenyObrazek& obrazek, int rozmer) {
  ++verze_;
  if (x0 < 0 || y0 < 0 || x0 + rozmer >= sirka_ || y0 + rozmer >= vyska_ || obrazek.sirkaPlatna_ != sirka_) {
    for (const BodObrazku& b : obrazek.body_) NastavBod(x0 + b.c, y0 + b.r, b.barva);
    return;
  }
  Barva* roh = body_.data() + static_cast<size_t>(y0) * static_cast<size_t>(sirka_) + static_cast<size_t>(x0);
  for (const PripravenyObrazek::Posun& p : obrazek.posuny_) roh[p.posun] = p.barva;
}

void Platno::Cara(int x1, int x2, int y, Barva barva) {
  ++verze_;
  if (y < 0 || y >= vyska_) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, sirka_);
  if (x1 >= x2) return;
  auto radek = body_.begin() + static_cast<std::ptrdiff_t>(y) * sirka_;
  std::fill(radek + x1, radek + x2, barva);
}

void Obdelnik(Platno& platno, int x1, int y1, int x2, int y2, int pero, int sirkaPera, int stetec) {
  if (x1 >= x2 || y1 >= y2) return;
  const Barva vypln = BarvaPalety(stetec);
  const Barva obrys = BarvaPalety(pero);
  // A wider pen thickens the outline inwards, so the rectangle keeps its size.
  const int tloustka = std::clamp(sirkaPera, 1, std::min(x2 - x1, y2 - y1));
  for (int y = y1; y < y2; ++y) {
    const bool okraj = y < y1 + tloustka || y >= y2 - tloustka;
    if (okraj) {
      platno.Cara(x1, x2, y, obrys);
    } else {
      platno.Cara(x1, x1 + tloustka, y, obrys);
      platno.Cara(x1 + tloustka, x2 - tloustka, y, vypln);
      platno.Cara(x2 - tloustka, x2, y, obrys);
    }
  }
}

}  // namespace vokin
