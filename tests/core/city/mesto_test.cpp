#include "city/mesto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vokin {
namespace {

TEST(Mesto, StartsAsTenByTenEmptyCityWithRobotHomeLookingEast) {
  Mesto m;
  EXPECT_EQ(m.SirkaMesta, 10);
  EXPECT_EQ(m.VyskaMesta, 10);
  EXPECT_EQ(m.X, 1);
  EXPECT_EQ(m.Y, 10);
  EXPECT_EQ(m.Smer, Vychod);
  for (int s = 1; s <= MaxRozmer; ++s)
    for (int r = 1; r <= MaxRozmer; ++r) ASSERT_EQ(m.Kod(s, r), Prazdne) << s << "," << r;
  EXPECT_TRUE(m.JeVychod);
  EXPECT_FALSE(m.JeSever || m.JeZapad || m.JeJih || m.JeZed || m.JeZnacka || m.Chyba);
  EXPECT_FALSE(m.PlatiPodminka("JE ZED"));
  EXPECT_TRUE(m.PlatiPodminka("NENI ZED"));
}

struct PripadOkoli {
  const char* nazev;
  int x, y, smer;
  int zedX, zedY;  // 0: no wall
  bool jeZed;
};

TEST(Mesto, ZjistiOkoliSeesEdgesAndWallsInFront) {
  const std::vector<PripadOkoli> pripady{
      {"east inside", 5, 5, Vychod, 0, 0, false},
      {"east edge", 10, 5, Vychod, 0, 0, true},
      {"east wall", 5, 5, Vychod, 6, 5, true},
      {"wall behind", 5, 5, Vychod, 4, 5, false},
      {"north edge", 5, 1, Sever, 0, 0, true},
      {"north wall", 5, 5, Sever, 5, 4, true},
      {"west edge", 1, 5, Zapad, 0, 0, true},
      {"west wall", 5, 5, Zapad, 4, 5, true},
      {"south edge", 5, 10, Jih, 0, 0, true},
      {"south wall", 5, 5, Jih, 5, 6, true},
      {"south inside", 5, 9, Jih, 0, 0, false},
  };
  for (const auto& p : pripady) {
    Mesto m;
    if (p.zedX) m.Kod(p.zedX, p.zedY) = Zed;
    m.X = p.x;
    m.Y = p.y;
    m.Smer = p.smer;
    m.ZjistiOkoli();
    EXPECT_EQ(m.JeZed, p.jeZed) << p.nazev;
    EXPECT_EQ(m.JeVychod, p.smer == Vychod) << p.nazev;
    EXPECT_EQ(m.JeSever, p.smer == Sever) << p.nazev;
    EXPECT_EQ(m.JeZapad, p.smer == Zapad) << p.nazev;
    EXPECT_EQ(m.JeJih, p.smer == Jih) << p.nazev;
  }
}

TEST(Mesto, EdgeOfASmallerCityIsAnEdgeEvenWithFreeFieldsBeyondIt) {
  Mesto m;
  m.SirkaMesta = 5;
  m.Kod(6, 10) = Prazdne;
  m.X = 5;
  m.ZjistiOkoli();
  EXPECT_TRUE(m.JeZed);
}

TEST(Mesto, JeZnackaOnlyForOneToNineMarks) {
  const std::vector<std::pair<char, bool>> kody{
      {Prazdne, false}, {'1', true}, {'5', true}, {'9', true}, {Zed, false}};
  for (auto [kod, znacka] : kody) {
    Mesto m;
    m.Kod(1, 10) = kod;
    m.ZjistiOkoli();
    EXPECT_EQ(m.JeZnacka, znacka) << "code '" << kod << "'";
  }
}

TEST(Mesto, PlatiPodminkaAnswersTheTwelveTextsFromTheFlags) {
  Mesto m;
  m.JeVychod = false;
  m.JeJih = true;
  m.JeZed = true;
  m.JeZnacka = false;
  const std::vector<std::pair<std::string, bool>> pripady{
      {"JE ZED", true},       {"NENI ZED", false},    {"JE ZNACKA", false},
      {"NENI ZNACKA", true},  {"JE JIH", true},       {"NENI JIH", false},
      {"JE SEVER", false},    {"NENI SEVER", true},   {"JE VYCHOD", false},
      {"NENI VYCHOD", true},  {"JE ZAPAD", false},    {"NENI ZAPAD", true},
  };
  for (const auto& [text, vysledek] : pripady) EXPECT_EQ(m.PlatiPodminka(text), vysledek) << text;
}

TEST(Mesto, PlatiPodminkaDoesNotRecomputeTheFlags) {
  Mesto m;
  m.Smer = Jih;  // not refreshed yet
  EXPECT_TRUE(m.PlatiPodminka("JE VYCHOD"));
  EXPECT_FALSE(m.PlatiPodminka("JE JIH"));
}

TEST(Mesto, PlatiPodminkaIsFalseForAnyOtherText) {
  Mesto m;
  m.JeZed = true;
  m.JeZnacka = true;
  m.JeSever = true;
  for (const char* text : {"je zed", "JE  ZED", "JE ZED ", " JE ZED", "JE", "", "NENI", "JE ZNACKA X",
                           "JE SEVER\t", "KROK"})
    EXPECT_FALSE(m.PlatiPodminka(text)) << "'" << text << "'";
}

TEST(Mesto, VyprazdniBlanksOnlyTheCity) {
  Mesto m;
  m.SirkaMesta = 3;
  m.VyskaMesta = 4;
  m.Kod(3, 4) = '5';
  m.Kod(1, 1) = Zed;
  m.Kod(4, 1) = Zed;  // outside the city
  m.Kod(1, 5) = '2';  // outside the city
  m.Vyprazdni();
  EXPECT_EQ(m.Kod(3, 4), Prazdne);
  EXPECT_EQ(m.Kod(1, 1), Prazdne);
  EXPECT_EQ(m.Kod(4, 1), Zed);
  EXPECT_EQ(m.Kod(1, 5), '2');
}

TEST(Mesto, PostavDomuPutsRobotAtColumnOneOfTheBottomRowLookingEast) {
  Mesto m;
  m.VyskaMesta = 7;
  m.X = 4;
  m.Y = 2;
  m.Smer = Zapad;
  m.Kod(2, 7) = Zed;
  m.PostavDomu();
  EXPECT_EQ(m.X, 1);
  EXPECT_EQ(m.Y, 7);
  EXPECT_EQ(m.Smer, Vychod);
  EXPECT_TRUE(m.JeVychod);
  EXPECT_TRUE(m.JeZed);
}

TEST(Mesto, StejneJakoComparesSizeFieldsInsideAndRobot) {
  const Mesto zaklad;
  EXPECT_TRUE(zaklad.StejneJako(Mesto{}));

  auto lisi = [&](auto zmena) {
    Mesto m;
    zmena(m);
    return !zaklad.StejneJako(m) && !m.StejneJako(zaklad);
  };
  EXPECT_TRUE(lisi([](Mesto& m) { m.SirkaMesta = 9; }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.VyskaMesta = 11; }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.Kod(10, 10) = '1'; }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.Kod(1, 1) = Zed; }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.X = 2; }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.Y = 9; }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.Smer = Sever; }));

  Mesto venku;
  venku.Kod(11, 3) = Zed;  // outside the 10 x 10 city
  venku.Chyba = true;      // not part of the city
  EXPECT_TRUE(zaklad.StejneJako(venku));
}

TEST(Mesto, DirectionStepsFollowTheHeading) {
  const int sloupce[] = {0, 1, 0, -1, 0, 0};
  const int radky[] = {0, 0, -1, 0, 1, 0};
  for (int smer = 0; smer <= 5; ++smer) {
    EXPECT_EQ(KrokSloupce(smer), sloupce[smer]) << smer;
    EXPECT_EQ(KrokRadku(smer), radky[smer]) << smer;
  }
  EXPECT_EQ(KrokSloupce(-1), 0);
  EXPECT_EQ(KrokRadku(100), 0);
}

// A damaged file can bring any of these; nothing may be read outside Pole
// (a sanitizer build catches it) and the answers stay sensible.
TEST(Mesto, DamagedRobotPlaceNeverReadsOutsideTheFields) {
  struct Pripad {
    int x, y, smer, sirka, vyska;
  };
  const std::vector<Pripad> pripady{
      {0, 5, Zapad, 10, 10},     {21, 5, Vychod, 20, 20},  {-300, 5, Vychod, 10, 10},
      {5, 0, Sever, 10, 10},     {5, 21, Jih, 20, 20},     {20, 20, Vychod, 25, 25},
      {20, 20, Jih, 25, 25},     {5, 25, Vychod, 10, 30},  {5, 5, 0, 10, 10},
      {5, 5, 9, 10, 10},         {32767, 32767, Vychod, 10, 10},
  };
  for (const auto& p : pripady) {
    Mesto m;
    for (auto& sloupec : m.Pole) sloupec.fill(Zed);
    m.X = p.x;
    m.Y = p.y;
    m.Smer = p.smer;
    m.SirkaMesta = p.sirka;
    m.VyskaMesta = p.vyska;
    m.ZjistiOkoli();
    if (!Mesto::VPoli(p.x, p.y)) {
      EXPECT_EQ(m.KodVokina(), Prazdne);
      EXPECT_FALSE(m.JeZnacka);
    }
    m.Vyprazdni();
    EXPECT_TRUE(m.StejneJako(m));
  }
}

}  // namespace
}  // namespace vokin
