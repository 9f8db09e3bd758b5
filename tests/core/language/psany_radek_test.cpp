// The gate for typed lines: what a keyboard can type passes in capitals and
// Windows-1250; malformed UTF-8, control characters and characters the code
// page cannot hold are refused whole, never repaired into a command.
#include <gtest/gtest.h>

#include "cp1250.h"
#include "language/psany_radek.h"

namespace vokin::testy {
namespace {

TEST(PsanyRadek, RefusesWhatNoKeyboardTypes) {
  struct Pripad {
    std::string vstup;
    VadaRadku vada;
  };
  const std::vector<Pripad> pripady = {
      {"kr\xC3ok", VadaRadku::NeplatneUtf8},          // a lead byte without its continuation
      {"\xC1\x8BROK", VadaRadku::NeplatneUtf8},       // overlong form of K
      {"KR\xE0\x81\x8FOK", VadaRadku::NeplatneUtf8},  // overlong three-byte form of O
      {"KROK\x80", VadaRadku::NeplatneUtf8},          // a stray continuation byte
      {"\xED\xA0\x80", VadaRadku::NeplatneUtf8},      // a surrogate
      {"\xF4\x90\x80\x80", VadaRadku::NeplatneUtf8},  // beyond U+10FFFF
      {"KROK\xE2\x82", VadaRadku::NeplatneUtf8},      // cut short
      {"KR\rOK", VadaRadku::RidiciZnak},
      {"POCHOP A\rB", VadaRadku::RidiciZnak},
      {"KROK\t", VadaRadku::RidiciZnak},
      {std::string("KR\0OK", 5), VadaRadku::RidiciZnak},
      {"KROK\x7F", VadaRadku::RidiciZnak},
      {"KROK \xF0\x9F\x98\x80", VadaRadku::NeznamyZnak},  // an emoji
      {"\xC2\x85", VadaRadku::NeznamyZnak},               // a C1 control
  };
  for (const auto& p : pripady) {
    const PsanyRadek r = PripravPsanyRadek(p.vstup);
    EXPECT_EQ(r.vada, p.vada) << p.vstup;
    EXPECT_TRUE(r.radek.empty()) << p.vstup;
  }
}

TEST(PsanyRadek, PassesTypedTextInCapitalsAndWindows1250) {
  EXPECT_EQ(PripravPsanyRadek("krok").radek, "KROK");
  EXPECT_EQ(PripravPsanyRadek("pochop čtverec").radek, ZUtf8("POCHOP ČTVEREC"));
  EXPECT_EQ(PripravPsanyRadek("").vada, VadaRadku::Zadna);
  EXPECT_EQ(PripravPsanyRadek("  v.  ").radek, "  V.  ");
}

TEST(Utf8, StrictDecodingRefusesOverlongFormsAndLenientDecodingDropsThem) {
  EXPECT_FALSE(ZUtf8Prisne("\xC1\x8B"));
  EXPECT_EQ(ZUtf8Prisne("Město"), ZUtf8("Město"));
}

}  // namespace
}  // namespace vokin::testy
