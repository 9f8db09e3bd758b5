/*
 * Tests the city text format. TextMesta writes a city as its width and height, one line of field
 * codes per row, then the robot's column, row and direction. CtiTextMesta reads that text into a
 * given city and returns nullopt on success, or a message naming the damaged line, in which case
 * the city is left as it was. Cities are built by hand with NastavRozmer, NastavKod and
 * PostavVokina and compared field by field.
 */
#include "files/mesto_soubor.h"

#include <gtest/gtest.h>

#include <string>

#include "mesto_z_radku.h"
#include "falesny_hostitel.h"
#include "cp1250.h"
#include "vokin.h"

namespace vokin {
namespace {

// The 3 x 2 city: north row wall, one mark, empty; south row empty, empty,
// nine marks; robot in column 1 of row 2 looking south.
const std::string PrikladBajty(
    "\x33\x0D\x0A\x32\x0D\x0A\x7A\x31\x20\x0D\x0A\x20\x20\x39\x0D\x0A\x31\x0D\x0A\x32\x0D\x0A\x34\x0D\x0A", 25);

// Builds the city PrikladBajty holds; rows go north to south, and each string holds one code per
// column.
Mesto PrikladMesta() {
  Mesto m;
  m.NastavRozmer(3, 2);
  const char* rady[] = {"z1 ", "  9"};
  for (int r = 1; r <= 2; ++r) {
    for (int s = 1; s <= 3; ++s) m.NastavKod(s, r, rady[r - 1][s - 1]);
  }
  // Direction Jih is written as 4: the tolerated forms below end in 1, 2, 4 and must equal this
  // city.
  m.PostavVokina(1, 2, Jih);
  return m;
}

// Every byte of Pole (inside the city and out), the size and the robot.
void OcekavejStejne(const Mesto& a, const Mesto& b) {
  EXPECT_EQ(testy::Mrizka(a), testy::Mrizka(b));
  EXPECT_EQ(a.SirkaMesta(), b.SirkaMesta());
  EXPECT_EQ(a.VyskaMesta(), b.VyskaMesta());
  EXPECT_EQ(a.X(), b.X());
  EXPECT_EQ(a.Y(), b.Y());
  EXPECT_EQ(a.Smer(), b.Smer());
}

TEST(MestoSoubor, ExampleCityIsItsTwentyFiveBytesBothWays) {
  EXPECT_EQ(TextMesta(PrikladMesta()), PrikladBajty);

  Mesto nactene;
  // nullopt means the text was read without error.
  ASSERT_EQ(CtiTextMesta(PrikladBajty, nactene), std::nullopt);
  EXPECT_TRUE(nactene.StejneJako(PrikladMesta()));
  EXPECT_EQ(nactene.Kod(1, 1), 'z');
  EXPECT_EQ(nactene.Kod(3, 1), ' ');
  EXPECT_EQ(nactene.Kod(3, 2), '9');
  // The sensing flags describe the loaded robot: south edge ahead.
  EXPECT_TRUE(nactene.JeJih());
  // JeZed holds though the field ahead lies outside the city: the edge of the city counts as a
  // wall.
  EXPECT_TRUE(nactene.JeZed());
}

TEST(MestoSoubor, StartCityIsFifteenLines) {
  testy::FalesnyHostitel hostitel;
  Vokin v(hostitel);
  v.Start();
  // A freshly started program has a 10 x 10 empty city, each row line ten spaces, with the robot
  // in column 1, row 10, direction 1.
  std::string ocekavane = "10\r\n10\r\n";
  for (int i = 0; i < 10; ++i) ocekavane += "          \r\n";
  ocekavane += "1\r\n10\r\n1\r\n";
  EXPECT_EQ(TextMesta(v.Mesto()), ocekavane);
}

TEST(MestoSoubor, RoundTripOfEverySizeCornerAndCode) {
  const char kody[] = {' ', 'z', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  for (const auto& [sirka, vyska] : {std::pair{1, 1}, std::pair{20, 20}, std::pair{7, 13}, std::pair{20, 1}}) {
    Mesto m;
    m.NastavRozmer(static_cast<int16_t>(sirka), static_cast<int16_t>(vyska));
    for (int s = 1; s <= sirka; ++s) {
      // (s*7 + r*3) % 11 spreads all eleven codes over the grid; for example s=1, r=1 gives 10, so
      // the code is '9'.
      for (int r = 1; r <= vyska; ++r) m.NastavKod(s, r, kody[(s * 7 + r * 3) % 11]);
    }
    // The robot stands in the east column of the top row, looking west.
    m.PostavVokina(static_cast<int16_t>(sirka), 1, Zapad);
    // The robot may stand on a wall.
    m.NastavKod(sirka, 1, 'z');

    Mesto nactene;
    ASSERT_EQ(CtiTextMesta(TextMesta(m), nactene), std::nullopt) << sirka << "x" << vyska;
    EXPECT_TRUE(nactene.StejneJako(m)) << sirka << "x" << vyska;
    for (int s = 1; s <= sirka; ++s) {
      for (int r = 1; r <= vyska; ++r) ASSERT_EQ(nactene.Kod(s, r), m.Kod(s, r));
    }
    EXPECT_EQ(nactene.X(), m.X());
    EXPECT_EQ(nactene.Y(), m.Y());
    EXPECT_EQ(nactene.Smer(), m.Smer());
  }
}

TEST(MestoSoubor, ToleratedForms) {
  // Longer row lines (extras ignored), blanks before numbers, an empty line
  // before a number, text after a number, lone CR or LF line ends, no final
  // line end.
  for (const char* data : {"3\r\n2\r\nz1 zzzz\r\n  9xyz\r\n1\r\n2\r\n4\r\n",
                           "  3\r\n\r\n 2 rows\r\nz1 \r\n  9\r\n\r\n  1\r\n2\r\n\t4", "3\n2\nz1 \n  9\n1\n2\n4\n",
                           "3\r2\rz1 \r  9\r1\r2\r4\r"}) {
    Mesto nactene;
    ASSERT_EQ(CtiTextMesta(data, nactene), std::nullopt) << data;
    EXPECT_TRUE(nactene.StejneJako(PrikladMesta())) << data;
  }
}

// Only fields within the size read are set: 5,5 lies outside 3 x 2 and keeps its wall.
TEST(MestoSoubor, ReadingASmallCityKeepsTheFieldsOutsideIt) {
  Mesto cil;
  cil.NastavKod(5, 5, 'z');
  ASSERT_EQ(CtiTextMesta(PrikladBajty, cil), std::nullopt);
  EXPECT_EQ(cil.Kod(5, 5), 'z');
}

TEST(MestoSoubor, DamagedFilesAreRefusedNamingTheLine) {
  struct Pripad {
    const char* data;
    const char* zprava;  // UTF-8
  };
  const Pripad pripady[] = {
      {"", "řádek 1: chybí šířka města."},
      {"tři\r\n2\r\n", "řádek 1: šířka města není číslo."},
      {"3x\r\n2\r\n", "řádek 1: šířka města není číslo."},
      {"0\r\n2\r\n", "řádek 1: šířka města 0 není od 1 do 20."},
      {"21\r\n2\r\n", "řádek 1: šířka města 21 není od 1 do 20."},
      {"99999999999\r\n2\r\n", "řádek 1: šířka města není číslo."},
      {"3\r\n\r\n\r\n-2\r\n", "řádek 4: výška města -2 není od 1 do 20."},
      {"3\r\n", "řádek 2: chybí výška města."},
      {"3\r\n2\r\nz1 \r\n", "řádek 4: chybí 2. řada města."},
      // An editor trimmed the trailing blanks.
      {"3\r\n2\r\nz1\r\n  9\r\n1\r\n2\r\n4\r\n",
       "řádek 3: řada města má 2 znaků, šířka města je 3 (editor asi smazal mezery na konci řádků)."},
      {"3\r\n2\r\nz1 \r\n\r\n1\r\n2\r\n4\r\n",
       "řádek 4: řada města má 0 znaků, šířka města je 3 (editor asi smazal mezery na konci řádků)."},
      {"3\r\n2\r\nz1 \r\n Z9\r\n1\r\n2\r\n4\r\n", "řádek 4: neznámý kód pole ve sloupci 2."},
      {"3\r\n2\r\nz0 \r\n  9\r\n1\r\n2\r\n4\r\n", "řádek 3: neznámý kód pole ve sloupci 2."},
      {"3\r\n2\r\nz1 \r\n  9\r\n", "řádek 5: chybí sloupec robota."},
      {"3\r\n2\r\nz1 \r\n  9\r\nX\r\n2\r\n4\r\n", "řádek 5: sloupec robota není číslo."},
      {"3\r\n2\r\nz1 \r\n  9\r\n4\r\n2\r\n4\r\n", "řádek 5: sloupec robota 4 není od 1 do 3."},
      {"3\r\n2\r\nz1 \r\n  9\r\n1\r\n0\r\n4\r\n", "řádek 6: řádek robota 0 není od 1 do 2."},
      {"3\r\n2\r\nz1 \r\n  9\r\n1\r\n2\r\n", "řádek 7: chybí směr robota."},
      {"3\r\n2\r\nz1 \r\n  9\r\n1\r\n2\r\n5\r\n", "řádek 7: směr robota 5 není od 1 do 4."},
      {"3\r\n2\r\nz1 \r\n  9\r\n1\r\n2\r\n0\r\n", "řádek 7: směr robota 0 není od 1 do 4."},
  };
  for (const Pripad& p : pripady) {
    Mesto cil;
    // The target is made to differ from a default city, so OcekavejStejne would show any change a
    // failed read made.
    cil.NastavKod(1, 1, '4');
    cil.NastavKod(2, 1, 'z');
    // First moves the robot to column 3, keeping its row and direction, then turns it north,
    // keeping its place.
    cil.PostavVokina(3, cil.Y(), cil.Smer());
    cil.PostavVokina(cil.X(), cil.Y(), Sever);
    const Mesto puvodni = cil;
    const auto zprava = CtiTextMesta(p.data, cil);
    ASSERT_TRUE(zprava) << p.data;
    EXPECT_EQ(DoUtf8(*zprava), std::string("Soubor je poškozen: ") + p.zprava);
    OcekavejStejne(cil, puvodni);
  }
}

}  // namespace
}  // namespace vokin
