/*
 * Tests the line reader over raw bytes. CtiRadek returns lines split at CR, LF or CR LF.
 * CisloRadku gives the line being read and RadekCisla the line where the last number stood.
 * CtiCislo reads one integer and drops the rest of its line, and Konec tells whether all the data
 * is used up.
 */
#include "files/cteni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vokin {
namespace {

std::vector<std::string> VsechnyRadky(std::string_view data) {
  CteckaRadku ctecka(data);
  std::vector<std::string> radky;
  Text radek;
  while (ctecka.CtiRadek(radek)) radky.push_back(radek);
  return radky;
}

TEST(CteckaRadku, LinesEndAtCrAtCrLfAndAtALoneLf) {
  using R = std::vector<std::string>;
  EXPECT_EQ(VsechnyRadky("a\r\nb\rc\nd"), (R{"a", "b", "c", "d"}));
  EXPECT_EQ(VsechnyRadky("  x  \r\n\r\n"), (R{"  x  ", ""}));
  // LF then CR are two line ends, CR then LF only one.
  EXPECT_EQ(VsechnyRadky("\n\r"), (R{"", ""}));
  EXPECT_EQ(VsechnyRadky("\r\n"), (R{""}));
  EXPECT_EQ(VsechnyRadky(""), R{});
}

TEST(CteckaRadku, CountsLines) {
  CteckaRadku ctecka("a\r\nb\rc\nd");
  Text r;
  EXPECT_EQ(ctecka.CisloRadku(), 1);
  ctecka.CtiRadek(r);
  ctecka.CtiRadek(r);
  ctecka.CtiRadek(r);
  EXPECT_EQ(ctecka.CisloRadku(), 4);
  EXPECT_TRUE(ctecka.CtiRadek(r));
  EXPECT_TRUE(ctecka.Konec());
  EXPECT_FALSE(ctecka.CtiRadek(r));
}

TEST(CteckaRadku, NumberSkipsBlanksControlsAndEmptyLinesThenTheRestOfItsLine) {
  CteckaRadku ctecka("\r\n \t\x01  +12 abc\r\n-3\r\n  7\r\nnext");
  EXPECT_EQ(ctecka.CtiCislo(), 12);
  EXPECT_EQ(ctecka.RadekCisla(), 2);
  EXPECT_EQ(ctecka.CtiCislo(), -3);
  EXPECT_EQ(ctecka.CtiCislo(), 7);
  EXPECT_EQ(ctecka.RadekCisla(), 4);
  Text r;
  ASSERT_TRUE(ctecka.CtiRadek(r));
  EXPECT_EQ(r, "next");
}

TEST(CteckaRadku, NumberAtTheEndOfDataWithoutLineEnd) {
  CteckaRadku ctecka("42");
  EXPECT_EQ(ctecka.CtiCislo(), 42);
  EXPECT_TRUE(ctecka.Konec());
  EXPECT_EQ(ctecka.CtiCislo(), std::nullopt);
}

TEST(CteckaRadku, BadOrMissingNumbers) {
  struct Pripad {
    const char* data;
    bool konec;  // nothing left: the number is missing rather than bad
    int radek;
  };
  // Data with only blanks and empty lines counts as the end, so the number is missing. Anything
  // else is a bad number on the line where it stands: one past the int range, a decimal, a doubled
  // sign, or a non-ASCII byte before a digit.
  for (const Pripad& p :
       {Pripad{"", true, 1}, Pripad{"  \r\n \r\n ", true, 3}, Pripad{"5x", false, 1}, Pripad{"\r\nx5", false, 2},
        Pripad{"+-5", false, 1}, Pripad{"-", false, 1}, Pripad{"2147483648", false, 1}, Pripad{"1.5", false, 1},
        Pripad{"\xE8"
               "1",
               false, 1}}) {
    CteckaRadku ctecka(p.data);
    EXPECT_EQ(ctecka.CtiCislo(), std::nullopt) << p.data;
    EXPECT_EQ(ctecka.Konec(), p.konec) << p.data;
    EXPECT_EQ(ctecka.RadekCisla(), p.radek) << p.data;
  }
}

}  // namespace
}  // namespace vokin
