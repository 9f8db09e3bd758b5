// Vokin as a whole: a run owns the city and the memory, and every full
// change of the city reaches the host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "core/falesny_hostitel.h"
#include "core/files/docasna_slozka.h"
#include "cp1250.h"
#include "vokin.h"

namespace vokin {
namespace {

// Each part holds references to its neighbours: a copy would silently drive
// the original's city.
template <typename T>
constexpr bool NelzeKopirovat = !std::is_copy_constructible_v<T> && !std::is_copy_assignable_v<T>;
static_assert(NelzeKopirovat<Vokin>);
static_assert(NelzeKopirovat<KresleniMesta>);
static_assert(NelzeKopirovat<Robot>);
static_assert(NelzeKopirovat<UpravaMesta>);
static_assert(NelzeKopirovat<FixaceMesta>);
static_assert(NelzeKopirovat<Pamet>);
static_assert(NelzeKopirovat<Vykonavac>);
static_assert(NelzeKopirovat<Dispecer>);
static_assert(NelzeKopirovat<Uceni>);

// A host that lets a test act in the middle of a run, at one pacing step.
class HostitelSeZasahem : public testy::FalesnyHostitel {
 public:
  void Prodleva() override {
    FalesnyHostitel::Prodleva();
    if (prodlev == kdy && zasah) zasah();
  }
  long kdy = 3;
  std::function<void()> zasah;
};

class VokinBeh : public testy::DocasnaSlozka {
 protected:
  static void Priprav(Vokin& v) {
    v.Start();
    for (const char* r : {"POCHOP TAM", "OPAKUJ 5", "POLOZ", "KROK", "KONEC", "VLEVO VBOK", "KONEC",
                          "POCHOP JINAM", "VLEVO VBOK", "VLEVO VBOK", "KONEC"}) {
      v.ZpracujRadek(r);
    }
  }
};

TEST_F(VokinBeh, EntryPointsAreRefusedDuringARunAndTheRunCompletesUnchanged) {
  // The run as it goes undisturbed.
  testy::FalesnyHostitel vzorovy;
  Vokin vzor(vzorovy);
  Priprav(vzor);
  vzor.ZpracujRadek("TAM");

  const std::filesystem::path mesto = slozka_ / "m.mes";
  const std::filesystem::path projekt = slozka_ / "p.vok";
  ASSERT_TRUE(vzor.UlozMesto(mesto));
  ASSERT_TRUE(vzor.UlozProjekt(projekt));
  const std::string ulozeneMesto = Obsah(mesto);

  struct Pripad {
    const char* nazev;
    std::function<bool(Vokin&)> akce;  // false: refused
  };
  const std::filesystem::path jinam = slozka_ / "jinam";
  const Pripad pripady[] = {
      {"typed built-in", [](Vokin& v) { v.ZpracujRadek("KROK"); return false; }},
      {"typed learned command", [](Vokin& v) { v.ZpracujRadek("JINAM"); return false; }},
      {"typed teaching", [](Vokin& v) { v.ZpracujRadek("POCHOP NOVY"); return false; }},
      {"new project", [](Vokin& v) { return v.VytvorNovyProjekt(false); }},
      {"new city", [](Vokin& v) { return v.VytvorNoveMesto(); }},
      {"load city", [&](Vokin& v) { return v.NactiMesto(mesto); }},
      {"load project", [&](Vokin& v) { return v.NactiProjekt(projekt); }},
      {"save city", [&](Vokin& v) { return v.UlozMesto(jinam); }},
      {"save project", [&](Vokin& v) { return v.UlozProjekt(jinam); }},
  };
  for (const Pripad& p : pripady) {
    HostitelSeZasahem hostitel;
    Vokin v(hostitel);
    Priprav(v);
    bool prijato = true;
    hostitel.zasah = [&] {
      EXPECT_TRUE(v.Bezi());
      prijato = p.akce(v);
    };
    v.ZpracujRadek("TAM");
    EXPECT_FALSE(prijato) << p.nazev;
    EXPECT_FALSE(v.Bezi()) << p.nazev;
    EXPECT_TRUE(v.mesto.StejneJako(vzor.mesto)) << p.nazev;
    EXPECT_EQ(v.pamet.Radky(), vzor.pamet.Radky()) << p.nazev;
    EXPECT_EQ(v.pamet.Seznam(), vzor.pamet.Seznam()) << p.nazev;
    EXPECT_EQ(v.vykonavac.PocetKroku(), vzor.vykonavac.PocetKroku()) << p.nazev;
    EXPECT_EQ(hostitel.prodlev, vzorovy.prodlev) << p.nazev;
    EXPECT_EQ(hostitel.pripravBehu, 1) << p.nazev;
    EXPECT_TRUE(hostitel.zpravy.empty()) << p.nazev;
    EXPECT_FALSE(std::filesystem::exists(jinam)) << p.nazev;
    EXPECT_EQ(Obsah(mesto), ulozeneMesto) << p.nazev;
  }
}

TEST_F(VokinBeh, AfterTheRunEverythingIsAcceptedAgain) {
  HostitelSeZasahem hostitel;
  Vokin v(hostitel);
  Priprav(v);
  hostitel.zasah = [&] { v.ZpracujRadek("KROK"); };
  v.ZpracujRadek("TAM");
  // TAM ends facing north.
  const int16_t x = v.mesto.X;
  v.ZpracujRadek("KROK");
  EXPECT_EQ(v.mesto.X, x);
  EXPECT_EQ(v.mesto.Y, 9);
  EXPECT_TRUE(v.VytvorNoveMesto());
}

TEST(VokinMesto, EveryFullRedrawIsShownAndANewSizeIsAnnounced) {
  testy::FalesnyHostitel hostitel;
  Vokin v(hostitel);
  v.Start();

  struct Pripad {
    const char* nazev;
    std::function<void()> akce;
    int zmenRozmeru;  // how many size changes it announces
  };
  const Pripad pripady[] = {
      {"new city", [&] { v.VytvorNoveMesto(); }, 0},
      {"new project", [&] { v.VytvorNovyProjekt(false); }, 0},
      {"start again", [&] { v.Start(); }, 0},
      {"a city of another size", [&] {
         Mesto jine = v.mesto;
         jine.SirkaMesta = 15;
         jine.VyskaMesta = 4;
         v.uprava.NahradMesto(jine);
       }, 1},
      {"new city keeps the size", [&] { v.VytvorNoveMesto(); }, 0},
      {"a city of the same size", [&] { v.uprava.NahradMesto(Mesto(v.mesto)); }, 0},
  };
  for (const Pripad& p : pripady) {
    const long prekresleni = hostitel.prekresleni;
    const int zmen = hostitel.zmenRozmeru;
    p.akce();
    EXPECT_GT(hostitel.prekresleni, prekresleni) << p.nazev;
    EXPECT_EQ(hostitel.zmenRozmeru - zmen, p.zmenRozmeru) << p.nazev;
  }
}

}  // namespace
}  // namespace vokin
