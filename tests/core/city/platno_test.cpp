/*
 * Checks the 16-entry palette and the canvas built from it. The canvas tests cover its size and
 * starting colour, clipping of pixel and span writes, and spans that stop before their end column.
 * The rectangle tests draw from palette indices with an outline and a fill. Mapa turns a canvas
 * into rows of characters, so a rectangle's outcome can be compared with a drawn picture.
 */
#include "city/platno.h"

#include <gtest/gtest.h>

#include <vector>

namespace vokin {
namespace {

TEST(Paleta, HoldsTheSixteenColoursOpaque) {
  // Each of the sixteen expected values has 0xFF in its top byte, which the test name takes as
  // opaque.
  const std::array<Barva, 16> ocekavane{
      0xFF000000u, 0xFF000080u, 0xFF008000u, 0xFF008080u, 0xFF800000u, 0xFF800080u, 0xFF808000u, 0xFFC0C0C0u,
      0xFF808080u, 0xFF0000FFu, 0xFF00FF00u, 0xFF00FFFFu, 0xFFFF0000u, 0xFFFF00FFu, 0xFFFFFF00u, 0xFFFFFFFFu};
  EXPECT_EQ(Paleta, ocekavane);
}

TEST(Platno, NewCanvasHasItsSizeAndColour) {
  Platno p(3, 2, Paleta[5]);
  EXPECT_EQ(p.Sirka(), 3);
  EXPECT_EQ(p.Vyska(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(p.Bod(x, y), Paleta[5]);
}

TEST(Platno, PixelsOutsideAreClipped) {
  Platno p(4, 4, Paleta[0]);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {100, 100}})
    p.NastavBod(x, y, Paleta[15]);
  // Cara takes the first column, the column after the last, and the row. Rows -1 and 4 lie outside
  // the 4 x 4 canvas, so neither span may touch it.
  p.Cara(-10, 100, -1, Paleta[15]);
  p.Cara(-10, 100, 4, Paleta[15]);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(p.Bod(x, y), Paleta[0]) << x << "," << y;
  EXPECT_EQ(p.Bod(-1, 0), 0u);
  EXPECT_EQ(p.Bod(4, 4), 0u);
}

TEST(Platno, CaraExcludesItsEndPointAndIsClippedAtTheSides) {
  Platno p(10, 3, Paleta[0]);
  p.Cara(2, 6, 1, Paleta[12]);
  // This span runs from -5 to 2, so only columns 0 and 1 of row 0 change; the next span is cut at
  // column 9.
  p.Cara(-5, 2, 0, Paleta[9]);
  p.Cara(8, 50, 2, Paleta[10]);
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(p.Bod(x, 1), x >= 2 && x < 6 ? Paleta[12] : Paleta[0]) << x;
    EXPECT_EQ(p.Bod(x, 0), x < 2 ? Paleta[9] : Paleta[0]) << x;
    EXPECT_EQ(p.Bod(x, 2), x >= 8 ? Paleta[10] : Paleta[0]) << x;
  }
}

// Every pixel of a 12 x 12 canvas after one rectangle: 'o' outline, 'f' fill,
// '.' untouched.
std::vector<std::string> Mapa(const Platno& p) {
  std::vector<std::string> mapa;
  for (int y = 0; y < p.Vyska(); ++y) {
    std::string radek;
    for (int x = 0; x < p.Sirka(); ++x) {
      const Barva b = p.Bod(x, y);
      // Any colour other than the outline or fill colour, including the background Paleta[0], maps
      // to '.'.
      radek += b == Paleta[12] ? 'o' : b == Paleta[14] ? 'f' : '.';
    }
    mapa.push_back(radek);
  }
  return mapa;
}

TEST(Obdelnik, CoversX1ToX2Minus1WithOutlineAndFill) {
  Platno p(8, 6, Paleta[0]);
  // The 12 and 14 are palette indices for outline and fill. The rectangle spans columns 1..5 and
  // rows 1..4, so its fill is columns 2..4 of rows 2..3.
  Obdelnik(p, 1, 1, 6, 5, 12, 1, 14);
  const std::vector<std::string> ocekavane{
      "........", ".ooooo..", ".offfo..", ".offfo..", ".ooooo..", "........",
  };
  EXPECT_EQ(Mapa(p), ocekavane);
}

TEST(Obdelnik, SmallAndEmptyRectangles) {
  struct Pripad {
    const char* nazev;
    int x1, y1, x2, y2;
    std::vector<std::string> mapa;
  };
  // In the clipped case, rows 2..8 are cut to 2..3. Row 3 is all fill, because its side edges at
  // columns -2 and 8 lie off the canvas.
  const std::vector<Pripad> pripady{
      {"one pixel", 1, 1, 2, 2, {"....", ".o..", "....", "...."}},
      {"two by two, no fill", 1, 1, 3, 3, {"....", ".oo.", ".oo.", "...."}},
      {"empty width", 2, 0, 2, 4, {"....", "....", "....", "...."}},
      {"reversed", 3, 3, 1, 1, {"....", "....", "....", "...."}},
      {"clipped", -2, 2, 9, 9, {"....", "....", "oooo", "ffff"}},
  };
  for (const auto& pr : pripady) {
    Platno p(4, 4, Paleta[0]);
    Obdelnik(p, pr.x1, pr.y1, pr.x2, pr.y2, 12, 1, 14);
    EXPECT_EQ(Mapa(p), pr.mapa) << pr.nazev;
  }
}

TEST(Obdelnik, SameColourForPenAndBrushFillsSolid) {
  Platno p(5, 5, Paleta[0]);
  Obdelnik(p, 0, 0, 5, 5, 15, 1, 15);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(p.Bod(x, y), Paleta[15]);
}

TEST(Obdelnik, ColourIndexOutsideThePaletteDrawsBlack) {
  Platno p(3, 3, Paleta[15]);
  Obdelnik(p, 0, 0, 3, 3, 16, 1, -1);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(p.Bod(x, y), Paleta[0]);
}

}  // namespace
}  // namespace vokin
