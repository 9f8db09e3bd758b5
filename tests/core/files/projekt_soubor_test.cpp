/*
 * Tests the project text format: a count of known command names, the names one per line, the
 * memory lines, a separator line, then the city in its own format. TextProjektu writes it, and
 * CtiTextProjektu reads it into a Projekt. The reader returns nullopt on success or a message
 * naming the damaged line, and a refused read leaves the target untouched.
 */
#include "files/projekt_soubor.h"

#include <gtest/gtest.h>

#include <string>

#include "mesto_z_radku.h"
#include "cp1250.h"
#include "files/mesto_soubor.h"

namespace vokin {
namespace {

// The separator line written out byte by byte here, to check OddelovacMesta against it.
const std::string Oddelovac(
    "\xFE\xFF\xFF"
    "MESTO"
    "\xFF\xFF\xFE");

const std::string Mesto3x2 = "3\r\n2\r\nz1 \r\n  9\r\n1\r\n2\r\n4\r\n";

TEST(ProjektSoubor, SeparatorIsItsElevenBytes) {
  EXPECT_EQ(OddelovacMesta, Oddelovac);
  EXPECT_EQ(OddelovacMesta.size(), 11u);
}

TEST(ProjektSoubor, RoundTripKeepsListMemoryAndCityExactly) {
  Projekt p;
  p.seznam = {"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", ZUtf8("ČTVEREC"), "? KROK", " A "};
  // Memory lines keep their blanks and empty lines; the last two resemble the separator but are
  // not whole lines equal to it.
  p.radky = {"", ZUtf8("ČTVEREC"), "  OPAKUJ 4", "    KROK", "  KONEC", "KONEC", "", "", "   ",
             // Only a whole line equal to the separator ends the memory.
             Oddelovac + " ", "\xFE\xFF\xFFMESTO"};
  p.mesto.NastavRozmer(12, 7);
  p.mesto.Vyprazdni();
  p.mesto.NastavKod(12, 7, '9');
  p.mesto.NastavKod(1, 1, 'z');
  p.mesto.PostavVokina(12, 7, Sever);

  const std::string bajty = TextProjektu(p.seznam, p.radky, p.mesto);
  Projekt nacteny;
  ASSERT_EQ(CtiTextProjektu(bajty, nacteny), std::nullopt);
  EXPECT_EQ(nacteny.seznam, p.seznam);
  EXPECT_EQ(nacteny.radky, p.radky);
  EXPECT_TRUE(nacteny.mesto.StejneJako(p.mesto));
  // Written back, the same bytes.
  EXPECT_EQ(TextProjektu(nacteny.seznam, nacteny.radky, nacteny.mesto), bajty);
}

TEST(ProjektSoubor, LayoutIsCountNamesMemorySeparatorCity) {
  Mesto m;
  ASSERT_EQ(CtiTextMesta(Mesto3x2, m), std::nullopt);
  // Expected: the count, each name, each memory line, the separator, then the city, every line
  // ended by CR LF.
  EXPECT_EQ(TextProjektu({"KROK", "X"}, {"", "X", "  KROK", "KONEC"}, m),
            "2\r\nKROK\r\nX\r\n\r\nX\r\n  KROK\r\nKONEC\r\n" + Oddelovac + "\r\n" + Mesto3x2);
  // An empty project writes a count of 0, no names and no memory lines.
  EXPECT_EQ(TextProjektu({}, {}, m), "0\r\n" + Oddelovac + "\r\n" + Mesto3x2);
}

TEST(ProjektSoubor, ZeroOrNegativeCountReadsNoNames) {
  for (const char* pocet : {"0", "-2"}) {
    Projekt p;
    p.seznam = {"STARY"};
    // A count of 0 or less reads no names, so A becomes the only memory line and the old list is
    // cleared.
    ASSERT_EQ(CtiTextProjektu(std::string(pocet) + "\r\nA\r\n" + Oddelovac + "\r\n" + Mesto3x2, p), std::nullopt);
    EXPECT_TRUE(p.seznam.empty()) << pocet;
    EXPECT_EQ(p.radky, std::vector<Text>{"A"}) << pocet;
  }
}

TEST(ProjektSoubor, DamagedFilesAreRefusedNamingTheLine) {
  struct Pripad {
    std::string data;
    const char* zprava;  // UTF-8, after "Soubor je poškozen: "
  };
  const Pripad pripady[] = {
      {"", "řádek 1: chybí počet známých příkazů."},
      {"\r\n\r\n", "řádek 3: chybí počet známých příkazů."},
      {"čtyři\r\nKROK\r\n", "řádek 1: počet známých příkazů není číslo."},
      {"3\r\nKROK\r\nPOLOZ", "řádek 3: chybí jména příkazů (má jich být 3, je jich 2)."},
      {"2000000000\r\nKROK\r\n", "řádek 3: chybí jména příkazů (má jich být 2000000000, je jich 1)."},
      {"1\r\nKROK\r\n\r\nX\r\nKONEC\r\n" + Mesto3x2, "řádek 13: chybí oddělovač města."},
      {"1\r\nKROK\r\n" + Oddelovac + "\r\n", "řádek 4: chybí šířka města."},
      // A name that normalises to nothing would make an empty command line
      // run a command.
      {"1\r\n\r\n" + Oddelovac + "\r\n" + Mesto3x2, "řádek 2: jméno příkazu je prázdné."},
      {"2\r\nKROK\r\n   \r\n" + Oddelovac + "\r\n" + Mesto3x2, "řádek 3: jméno příkazu je prázdné."},
      {"1\r\nKROK\r\n" + Oddelovac + "\r\n3\r\n2\r\nz1 \r\n  9\r\n1\r\n2\r\n7\r\n",
       "řádek 10: směr robota 7 není od 1 do 4."},
  };
  for (const Pripad& p : pripady) {
    // The target differs from a default project, so any change a refused read made would show.
    Projekt cil;
    cil.seznam = {"KROK", "X"};
    cil.radky = {"", "X", "  KROK", "KONEC"};
    cil.mesto.NastavKod(3, 3, '5');
    cil.mesto.PostavVokina(4, cil.mesto.Y(), cil.mesto.Smer());
    const Projekt puvodni = cil;
    const auto zprava = CtiTextProjektu(p.data, cil);
    ASSERT_TRUE(zprava) << p.data;
    EXPECT_EQ(DoUtf8(*zprava), std::string("Soubor je poškozen: ") + p.zprava);
    EXPECT_EQ(cil.seznam, puvodni.seznam);
    EXPECT_EQ(cil.radky, puvodni.radky);
    EXPECT_EQ(testy::Mrizka(cil.mesto), testy::Mrizka(puvodni.mesto));
    EXPECT_EQ(cil.mesto.X(), puvodni.mesto.X());
  }
}

// Deeper than teaching ever nests no run could go, and the count would not fit
// the mode's 16 bits: refused as damaged. The deepest teaching makes loads.
TEST(ProjektSoubor, MemoryNestedDeeperThanTeachingEverNestsIsDamaged) {
  for (const size_t mezer : {size_t{4002}, size_t{4003}, size_t{70000}}) {
    const std::string data =
        "1\r\nA\r\n\r\nA\r\n" + std::string(mezer, ' ') + "KROK\r\nKONEC\r\n" + Oddelovac + "\r\n" + Mesto3x2;
    Projekt p;
    const auto zprava = CtiTextProjektu(data, p);
    if (mezer <= 4002) {
      EXPECT_EQ(zprava, std::nullopt) << mezer;
    } else {
      ASSERT_TRUE(zprava) << mezer;
      EXPECT_EQ(DoUtf8(*zprava), "Soubor je poškozen: řádek 5: příkaz je vnořen příliš hluboko.");
    }
  }
}

}  // namespace
}  // namespace vokin
