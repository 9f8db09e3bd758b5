#pragma once
// The core's own pixel canvas, the 16-colour palette and the rectangle routine.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vokin {

// 0xFFRRGGBB, so the application can show the pixels as they are.
using Barva = uint32_t;

extern const std::array<Barva, 16> Paleta;

// One opaque pixel of a picture, relative to the picture's corner.
struct BodObrazku {
  int8_t c, r;
  Barva barva;
};

// A picture's opaque pixels prepared for a canvas of one width: beside each
// pixel its offset from the picture's corner, so drawing it inside the canvas
// is one store per pixel.
class PripravenyObrazek {
 public:
  PripravenyObrazek() = default;
  PripravenyObrazek(std::vector<BodObrazku> body, int sirkaPlatna);

  const std::vector<BodObrazku>& Body() const { return body_; }
  int SirkaPlatna() const { return sirkaPlatna_; }

 private:
  friend class Platno;
  struct Posun {
    uint32_t posun;
    Barva barva;
  };
  std::vector<BodObrazku> body_;
  std::vector<Posun> posuny_;
  int sirkaPlatna_ = -1;
};

class Platno {
 public:
  Platno() = default;
  Platno(int sirka, int vyska, Barva barva = 0xFF000000u);

  int Sirka() const { return sirka_; }
  int Vyska() const { return vyska_; }
  const Barva* Data() const { return body_.data(); }

  Barva Bod(int x, int y) const;
  // Pixels outside the canvas are clipped.
  void NastavBod(int x, int y, Barva barva);
  // Horizontal line from x1 to x2 - 1 (end point excluded), pen width 1.
  void Cara(int x1, int x2, int y, Barva barva);
  // Each pixel at (x0 + c, y0 + r), every c and r from 0 to rozmer; clipped
  // like NastavBod, but checked once for the whole picture when it lies inside
  // and the picture was prepared for this canvas's width.
  void NastavBody(int x0, int y0, const PripravenyObrazek& obrazek, int rozmer);

  // A square image with its corner at (x0, y0), copied row by row; clipped
  // like NastavBod.
  template <size_t N>
  void Vloz(int x0, int y0, const std::array<std::array<Barva, N>, N>& obrazek) {
    ++verze_;
    constexpr int n = static_cast<int>(N);
    if (x0 >= 0 && y0 >= 0 && x0 + n <= sirka_ && y0 + n <= vyska_) {
      // Held in locals: the copies could otherwise alias the canvas's own fields.
      Barva* radek = body_.data() + Misto(x0, y0);
      const auto krok = static_cast<size_t>(sirka_);
      for (const auto& zdroj : obrazek) {
        std::memcpy(radek, zdroj.data(), sizeof zdroj);
        radek += krok;
      }
      return;
    }
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        if (x0 + c >= 0 && y0 + r >= 0 && x0 + c < sirka_ && y0 + r < vyska_)
          body_[Misto(x0 + c, y0 + r)] = obrazek[static_cast<size_t>(r)][static_cast<size_t>(c)];
  }

  // Changes with every drawing, and differs between canvases: whoever drew
  // last can tell whether anything was drawn since.
  uint64_t Verze() const { return verze_; }

 private:
  // Where point (x, y), already checked to lie on the canvas, sits in body_.
  size_t Misto(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(sirka_) + static_cast<size_t>(x);
  }

  int sirka_ = 0;
  int vyska_ = 0;
  std::vector<Barva> body_;
  uint64_t verze_ = NovaVerze();

  static uint64_t NovaVerze();
};

// Outline with pen colour Paleta[pero], fill with Paleta[stetec]; covers the
// pixels from x1 to x2 - 1 and from y1 to y2 - 1.
void Obdelnik(Platno& platno, int x1, int y1, int x2, int y2, int pero, int sirkaPera, int stetec);

}  // namespace vokin
