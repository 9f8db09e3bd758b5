// Vokin as a whole: a run owns the city and the memory, and every full
// change of the city reaches the host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "falesny_hostitel.h"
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

// The test acts in the middle of a run, at the given pacing step.
void Zasah(testy::FalesnyHostitel& h, long kdy, std::function<void()> zasah) {
  h.priProdleve = [&h, kdy, zasah] {
    if (h.prodlev == kdy) zasah();
  };
}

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
      {"typed built-in", [](Vokin& v) { return v.ZpracujRadek("KROK"); }},
      {"typed learned command", [](Vokin& v) { return v.ZpracujRadek("JINAM"); }},
      {"typed teaching", [](Vokin& v) { return v.ZpracujRadek("POCHOP NOVY"); }},
      {"new project", [](Vokin& v) { return v.VytvorNovyProjekt(false); }},
      {"new project, asked", [](Vokin& v) { return v.VytvorNovyProjekt(); }},
      {"new city", [](Vokin& v) { return v.VytvorNoveMesto(); }},
      {"walls destroyed", [](Vokin& v) { return v.ZnicitZdiVeMeste(); }},
      {"marks destroyed", [](Vokin& v) { return v.ZnicitZnackyVeMeste(); }},
      {"city fixed", [](Vokin& v) { return v.ZafixovatMesto(); }},
      {"city restored", [](Vokin& v) { return v.ObnovitMesto(); }},
      {"file dialog, save project", [](Vokin& v) { return v.Ulozit(); }},
      {"file dialog, load project", [](Vokin& v) { return v.Otevrit(); }},
      {"file dialog, save city", [](Vokin& v) { return v.UlozitMesto(); }},
      {"file dialog, load city", [](Vokin& v) { return v.NacistMesto(); }},
      {"file dialog's accept",
       [&](Vokin& v) { return v.PrijmiJmeno(RezimDialogu::UlozeniMesta, slozka_, "jinam"); }},
      {"load city", [&](Vokin& v) { return v.NactiMesto(mesto); }},
      {"load project", [&](Vokin& v) { return v.NactiProjekt(projekt); }},
      {"save city", [&](Vokin& v) { return v.UlozMesto(jinam); }},
      {"save project", [&](Vokin& v) { return v.UlozProjekt(jinam); }},
      {"city to bytes", [](Vokin& v) { return v.UlozMestoDoBajtu().has_value(); }},
      {"project to bytes", [](Vokin& v) { return v.UlozProjektDoBajtu().has_value(); }},
      {"city from bytes", [&](Vokin& v) { return v.NactiMestoZBajtu(ulozeneMesto); }},
      {"project from bytes", [&](Vokin& v) { return v.NactiProjektZBajtu(Obsah(projekt)); }},
      {"a city taken over", [](Vokin& v) { return v.PrevezmiMesto(Mesto()); }},
      {"a project taken over",
       [](Vokin& v) {
         return v.PrevezmiProjekt({{"KROK"}, {}, Mesto()});
       }},
      {"start again",
       [](Vokin& v) {
         v.Start();
         return false;
       }},
  };
  for (const Pripad& p : pripady) {
    testy::FalesnyHostitel hostitel;
    Vokin v(hostitel);
    Priprav(v);
    bool prijato = true;
    Zasah(hostitel, 3, [&] {
      EXPECT_TRUE(v.Bezi());
      prijato = p.akce(v);
    });
    v.ZpracujRadek("TAM");
    EXPECT_FALSE(prijato) << p.nazev;
    EXPECT_FALSE(v.Bezi()) << p.nazev;
    EXPECT_TRUE(v.Mesto().StejneJako(vzor.Mesto())) << p.nazev;
    EXPECT_EQ(v.Pamet().Radky(), vzor.Pamet().Radky()) << p.nazev;
    EXPECT_EQ(v.Pamet().Seznam(), vzor.Pamet().Seznam()) << p.nazev;
    EXPECT_EQ(v.PocetKroku(), vzor.PocetKroku()) << p.nazev;
    EXPECT_EQ(v.Dokument().JmenoMesta, vzor.Dokument().JmenoMesta) << p.nazev;
    EXPECT_TRUE(v.NeulozenaPrace()) << p.nazev;
    EXPECT_EQ(hostitel.prodlev, vzorovy.prodlev) << p.nazev;
    EXPECT_EQ(hostitel.pripravBehu, 1) << p.nazev;
    EXPECT_TRUE(hostitel.zpravy.empty()) << p.nazev;
    EXPECT_TRUE(hostitel.dialogy.empty()) << p.nazev;
    EXPECT_FALSE(std::filesystem::exists(jinam)) << p.nazev;
    EXPECT_EQ(Obsah(mesto), ulozeneMesto) << p.nazev;
  }
}

// The run controls and the palette act during a run; each control tells the
// host, so every window showing it follows.
TEST_F(VokinBeh, RunControlsAndThePaletteActDuringARunAndTellTheHost) {
  testy::FalesnyHostitel hostitel;
  Vokin v(hostitel);
  Priprav(v);
  Zasah(hostitel, 2, [&] {
    hostitel.zmenRidicich = 0;
    v.NastavRychlost(40);
    EXPECT_EQ(v.Ridici().Rychlost, 40);
    v.NastavNejrychlejsi(true);
    EXPECT_TRUE(v.Ridici().Nejrychlejsi);
    EXPECT_EQ(v.Ridici().Rychlost, 100);
    v.NastavPauzu(true);
    EXPECT_TRUE(v.Ridici().Pauza);
    v.UpravPaletou(UpravaPalety::PrepniZed);
    EXPECT_EQ(v.Mesto().KodVokina(), Zed);
    v.Zastav();
    EXPECT_TRUE(v.Ridici().Stop);
    EXPECT_FALSE(v.Ridici().Pauza);
    EXPECT_EQ(hostitel.zmenRidicich, 4);
  });
  v.ZpracujRadek("TAM");
  EXPECT_TRUE(v.Ridici().Stop);
  EXPECT_EQ(hostitel.prodlev, 2);
  // The run's end released the fastest mode and gave the speed back.
  EXPECT_FALSE(v.Ridici().Nejrychlejsi);
  EXPECT_EQ(v.Ridici().Rychlost, 40);
  // The speed is taken into 1..100.
  v.NastavRychlost(0);
  EXPECT_EQ(v.Ridici().Rychlost, 1);
  v.NastavRychlost(250);
  EXPECT_EQ(v.Ridici().Rychlost, 100);
}

// A stop pressed while nothing ran belongs to no run of the next line.
TEST_F(VokinBeh, ALineStartsWithoutAnEarlierStop) {
  testy::FalesnyHostitel hostitel;
  Vokin v(hostitel);
  Priprav(v);
  v.Zastav();
  EXPECT_TRUE(v.ZpracujRadek("KROK"));
  EXPECT_FALSE(v.Ridici().Stop);
  EXPECT_TRUE(v.ZpracujRadek("TAM"));
  EXPECT_EQ(hostitel.prodlev, 11);  // a typed built-in is not paced
}

// vokin-run's action limit: the run is stopped after the action over it, the
// state reached is the state after that action, and the next run counts anew.
TEST_F(VokinBeh, TheActionLimitStopsARunAsTheStopButtonDoes) {
  testy::FalesnyHostitel hostitel;
  Vokin v(hostitel, {.kreslit = false, .limitAkci = 3});
  Priprav(v);
  v.ZpracujRadek("TAM");
  EXPECT_TRUE(v.Preruseno());
  EXPECT_TRUE(v.Ridici().Stop);
  EXPECT_EQ(hostitel.prodlev, 4);
  EXPECT_EQ(v.Mesto().X(), 3);
  v.ZpracujRadek("JINAM");
  EXPECT_FALSE(v.Preruseno());
  EXPECT_TRUE(v.Obraz().Sirka() == 0);
}

TEST_F(VokinBeh, AfterTheRunEverythingIsAcceptedAgain) {
  testy::FalesnyHostitel hostitel;
  Vokin v(hostitel);
  Priprav(v);
  Zasah(hostitel, 3, [&] { v.ZpracujRadek("KROK"); });
  v.ZpracujRadek("TAM");
  // TAM ends facing north.
  const int16_t x = v.Mesto().X();
  v.ZpracujRadek("KROK");
  EXPECT_EQ(v.Mesto().X(), x);
  EXPECT_EQ(v.Mesto().Y(), 9);
  EXPECT_TRUE(v.VytvorNoveMesto());
}

// A city that is not sound is refused whole, as the readers refuse it: the
// robot outside the city, an unknown code, a size or heading out of range.
TEST(VokinMesto, AnUnsoundCityIsNotTakenOver) {
  testy::FalesnyHostitel hostitel;
  Vokin v(hostitel);
  v.Start();
  v.ZpracujRadek("POCHOP A");
  v.ZpracujRadek("KROK");
  v.ZpracujRadek("KONEC");
  const Mesto pred = v.Mesto();
  const std::vector<Text> radky = v.Pamet().Radky();
  Mesto venku;
  venku.PostavVokina(11, 3, Vychod);
  Mesto kod;
  kod.NastavKod(2, 2, '0');
  Mesto smer;
  smer.PostavVokina(1, 10, 5);
  for (const Mesto& m : {venku, kod, smer}) {
    ASSERT_TRUE(m.Vada());
    EXPECT_FALSE(v.PrevezmiMesto(m));
    EXPECT_FALSE(v.PrevezmiProjekt({{"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI"}, {}, m}));
    EXPECT_TRUE(v.Mesto().StejneJako(pred));
    EXPECT_EQ(v.Pamet().Radky(), radky);
  }
  EXPECT_TRUE(hostitel.zpravy.empty());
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
      {"a city of another size",
       [&] {
         Mesto jine = v.Mesto();
         jine.NastavRozmer(15, 4);
         jine.PostavDomu();
         v.PrevezmiMesto(jine);
       },
       1},
      {"new city keeps the size", [&] { v.VytvorNoveMesto(); }, 0},
      {"a city of the same size", [&] { v.PrevezmiMesto(Mesto(v.Mesto())); }, 0},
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
