// --png draws the city afresh and must give exactly the pixels of the canvas
// the city window shows after the same lines, at any --scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "falesny_hostitel.h"
#include "core/files/docasna_slozka.h"
#include "png_cteni.h"
#include "vokin.h"

namespace vokin::testy {
namespace {

struct PripadPng {
  const char* nazev;
  std::string mesto;  // a city file to load first; empty for the start-up city
  std::vector<std::string> radky;
  int meritko;
};

std::string Crlf(std::initializer_list<const char*> radky) {
  std::string s;
  for (const char* r : radky) s += std::string(r) + "\r\n";
  return s;
}

// Every field code, walls side by side, a robot on nine marks looking south.
const std::string PestreMesto =
    Crlf({"10", "4", "z123456789", "zz z  9 1 ", "         z", "1z1z1z1z1z", "7", "2", "4"});

void PrintTo(const PripadPng& p, std::ostream* os) { *os << p.nazev; }

class PngTest : public DocasnaSlozka, public ::testing::WithParamInterface<PripadPng> {};

TEST_P(PngTest, PixelyJsouPlatnoMesta) {
  const PripadPng& p = GetParam();
  std::string prikaz = std::string(VOKIN_RUN) + " --png '" + (slozka_ / "m.png").string() + "' --scale " +
                       std::to_string(p.meritko);
  if (!p.mesto.empty()) {
    Zapis(slozka_ / "m.mes", p.mesto);
    prikaz += " -c '" + (slozka_ / "m.mes").string() + "'";
  }
  for (const auto& r : p.radky) prikaz += " -e '" + r + "'";
  ASSERT_EQ(std::system((prikaz + " >/dev/null").c_str()), 0) << prikaz;

  // The same lines in a core that draws, as the application does.
  FalesnyHostitel hostitel;
  Vokin v(hostitel);
  v.Start();
  if (!p.mesto.empty()) {
    ASSERT_TRUE(v.NactiMesto(slozka_ / "m.mes"));
  }
  for (const auto& r : p.radky) v.ZpracujRadek(VelkymiPismeny(ZUtf8(r)));
  const Platno& platno = v.Obraz();

  const auto obraz = NactiPng(slozka_ / "m.png");
  ASSERT_TRUE(obraz);
  ASSERT_EQ(obraz->sirka, platno.Sirka() * p.meritko);
  ASSERT_EQ(obraz->vyska, platno.Vyska() * p.meritko);
  int rozdilu = 0;
  for (int y = 0; y < obraz->vyska; ++y) {
    for (int x = 0; x < obraz->sirka; ++x) {
      const Barva ma = platno.Bod(x / p.meritko, y / p.meritko);
      if (obraz->Bod(x, y) != ma && ++rozdilu <= 3)
        ADD_FAILURE() << "pixel " << x << "," << y << std::hex << ": " << obraz->Bod(x, y) << " != " << ma;
    }
  }
  EXPECT_EQ(rozdilu, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Mesta, PngTest,
    ::testing::Values(PripadPng{"start", "", {}, 1},
                      // A run that moved, marked and turned: the window drew it step by step.
                      PripadPng{"po_behu",
                                "",
                                {"pochop tam", "opakuj 3", "krok", "poloz", "konec", "vlevo vbok", "krok", "konec",
                                 "tam"},
                                1},
                      PripadPng{"pestre_mesto", PestreMesto, {}, 1},
                      PripadPng{"na_vychod_zvetseno", PestreMesto, {"vlevo vbok"}, 2},
                      PripadPng{"na_zapad_nejvetsi", PestreMesto, {"vlevo vbok", "vlevo vbok", "vlevo vbok"}, 8},
                      PripadPng{"na_sever_uzke",
                                Crlf({"3", "7", "  z", " 9 ", "   ", "z  ", "   ", "1 1", "   ", "2", "7", "2"}),
                                {},
                                3}),
    [](const auto& pripad) { return std::string(pripad.param.nazev); });

}  // namespace
}  // namespace vokin::testy
