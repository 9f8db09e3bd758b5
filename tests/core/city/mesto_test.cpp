/*
 * Tests for the city model: its start-up state, the flags it derives from the robot's
 * surroundings, the condition texts it answers, clearing, sending the robot home, comparison,
 * heading steps, damaged robot places and the soundness check. The flags only change when
 * ZjistiOkoli or PostavDomu refreshes them, so most tests place walls and the robot first and
 * refresh afterwards. Cities are drawn as text rows through MestoZRadku, whose optional second
 * argument is the code on the robot's field.
 */
#include "city/mesto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesto_z_radku.h"

namespace vokin {
namespace {

using testy::MestoZRadku;
using testy::Mrizka;
using testy::RadkyMesta;

// The loop covers the whole grid up to MaxRozmer, not just the 10 x 10 city, so fields outside the
// city must start blank too.
TEST(Mesto, StartsAsTenByTenEmptyCityWithRobotHomeLookingEast) {
  Mesto m;
  EXPECT_EQ(m.SirkaMesta(), 10);
  EXPECT_EQ(m.VyskaMesta(), 10);
  EXPECT_EQ(m.X(), 1);
  EXPECT_EQ(m.Y(), 10);
  EXPECT_EQ(m.Smer(), Vychod);
  for (int s = 1; s <= MaxRozmer; ++s)
    for (int r = 1; r <= MaxRozmer; ++r) ASSERT_EQ(m.Kod(s, r), Prazdne) << s << "," << r;
  EXPECT_TRUE(m.JeVychod());
  EXPECT_FALSE(m.JeSever() || m.JeZapad() || m.JeJih() || m.JeZed() || m.JeZnacka());
  EXPECT_FALSE(m.Vada());
  EXPECT_FALSE(m.PlatiPodminka("JE ZED"));
  EXPECT_TRUE(m.PlatiPodminka("NENI ZED"));
}

// A zero zedX means no wall is placed, because the test only calls NastavKod when it is nonzero.
struct PripadOkoli {
  const char* nazev;
  int x, y, smer;
  int zedX, zedY;  // 0: no wall
  bool jeZed;
};

// A wall behind the robot does not count: at (5, 5) looking east, the wall at (4, 5) leaves (6, 5)
// ahead free. An edge counts like a wall, as at column 10 in a 10-wide city.
TEST(Mesto, ZjistiOkoliSeesEdgesAndWallsInFront) {
  const std::vector<PripadOkoli> pripady{
      {"east inside", 5, 5, Vychod, 0, 0, false}, {"east edge", 10, 5, Vychod, 0, 0, true},
      {"east wall", 5, 5, Vychod, 6, 5, true},    {"wall behind", 5, 5, Vychod, 4, 5, false},
      {"north edge", 5, 1, Sever, 0, 0, true},    {"north wall", 5, 5, Sever, 5, 4, true},
      {"west edge", 1, 5, Zapad, 0, 0, true},     {"west wall", 5, 5, Zapad, 4, 5, true},
      {"south edge", 5, 10, Jih, 0, 0, true},     {"south wall", 5, 5, Jih, 5, 6, true},
      {"south inside", 5, 9, Jih, 0, 0, false},
  };
  for (const auto& p : pripady) {
    Mesto m;
    if (p.zedX) m.NastavKod(p.zedX, p.zedY, Zed);
    // The robot is placed after the wall so that ZjistiOkoli sees both. The heading flags are
    // checked after the same refresh.
    m.PostavVokina(p.x, p.y, p.smer);
    m.ZjistiOkoli();
    EXPECT_EQ(m.JeZed(), p.jeZed) << p.nazev;
    EXPECT_EQ(m.JeVychod(), p.smer == Vychod) << p.nazev;
    EXPECT_EQ(m.JeSever(), p.smer == Sever) << p.nazev;
    EXPECT_EQ(m.JeZapad(), p.smer == Zapad) << p.nazev;
    EXPECT_EQ(m.JeJih(), p.smer == Jih) << p.nazev;
  }
}

// Field (6, 10) is blank, but the width of 5 makes column 5 the edge, so JeZed comes from the size
// and not from the code beyond it.
TEST(Mesto, EdgeOfASmallerCityIsAnEdgeEvenWithFreeFieldsBeyondIt) {
  Mesto m;
  m.NastavRozmer(5, m.VyskaMesta());
  m.NastavKod(6, 10, Prazdne);
  m.PostavVokina(5, m.Y(), m.Smer());
  m.ZjistiOkoli();
  EXPECT_TRUE(m.JeZed());
}

// The code sits under the robot at its home field (1, 10). A wall there is not a mark, and neither
// is a blank.
TEST(Mesto, JeZnackaOnlyForOneToNineMarks) {
  const std::vector<std::pair<char, bool>> kody{
      {Prazdne, false}, {'1', true}, {'5', true}, {'9', true}, {Zed, false}};
  for (auto [kod, znacka] : kody) {
    Mesto m;
    m.NastavKod(1, 10, kod);
    m.ZjistiOkoli();
    EXPECT_EQ(m.JeZnacka(), znacka) << "code '" << kod << "'";
  }
}

// The twelve texts against answers written here for cities drawn here: the
// production table of conditions is not consulted for what they mean.
TEST(Mesto, PlatiPodminkaAnswersTheTwelveTextsAsTheCityStands) {
  struct Pripad {
    const char* nazev;
    Mesto mesto;
    // JE ZED, JE ZNACKA, JE SEVER, JE JIH, JE VYCHOD, JE ZAPAD, then the six NENI.
    std::vector<bool> odpovedi;
  };
  // Each answer list follows the order of texty. In the third case the robot stands at column 3 of
  // a 3-wide city looking east, so JE ZED holds through the edge.
  const std::vector<Pripad> pripady{
      {"south, a wall ahead, no mark",
       MestoZRadku({"...", ".v.", ".z."}),
       {true, false, false, true, false, false, false, true, true, false, true, true}},
      {"north, free ahead, three marks",
       MestoZRadku({"...", ".^.", "..."}, '3'),
       {false, true, true, false, false, false, true, false, false, true, true, true}},
      {"east at the edge, nine marks",
       MestoZRadku({"..>", "..."}, '9'),
       {true, true, false, false, true, false, false, false, true, true, false, true}},
      {"west, free ahead, on a wall",
       MestoZRadku({".<"}, Zed),
       {false, false, false, false, false, true, true, true, true, true, true, false}},
  };
  const char* const texty[] = {"JE ZED",   "JE ZNACKA",   "JE SEVER",   "JE JIH",   "JE VYCHOD",   "JE ZAPAD",
                               "NENI ZED", "NENI ZNACKA", "NENI SEVER", "NENI JIH", "NENI VYCHOD", "NENI ZAPAD"};
  for (const Pripad& p : pripady) {
    for (size_t i = 0; i < 12; ++i)
      EXPECT_EQ(p.mesto.PlatiPodminka(texty[i]), p.odpovedi[i]) << p.nazev << ": " << texty[i];
  }
}

// Only the heading changes here, with no refresh, so the stored east flag still answers.
TEST(Mesto, PlatiPodminkaDoesNotRecomputeTheFlags) {
  Mesto m;
  m.PostavVokina(m.X(), m.Y(), Jih);  // not refreshed yet
  EXPECT_TRUE(m.PlatiPodminka("JE VYCHOD"));
  EXPECT_FALSE(m.PlatiPodminka("JE JIH"));
}

// All three flags are true, yet case, doubled, leading or trailing spaces, a tab or extra words
// all give false: only an exact text matches.
TEST(Mesto, PlatiPodminkaIsFalseForAnyOtherText) {
  Mesto m = MestoZRadku({"z", "^"}, '4');
  ASSERT_TRUE(m.JeZed() && m.JeZnacka() && m.JeSever());
  for (const char* text :
       {"je zed", "JE  ZED", "JE ZED ", " JE ZED", "JE", "", "NENI", "JE ZNACKA X", "JE SEVER\t", "KROK"})
    EXPECT_FALSE(m.PlatiPodminka(text)) << "'" << text << "'";
}

// Codes at (4, 1) and (1, 5) lie outside the 3 x 4 city and must survive Vyprazdni.
TEST(Mesto, VyprazdniBlanksOnlyTheCity) {
  Mesto m;
  m.NastavRozmer(3, 4);
  m.NastavKod(3, 4, '5');
  m.NastavKod(1, 1, Zed);
  m.NastavKod(4, 1, Zed);  // outside the city
  m.NastavKod(1, 5, '2');  // outside the city
  m.Vyprazdni();
  EXPECT_EQ(m.Kod(3, 4), Prazdne);
  EXPECT_EQ(m.Kod(1, 1), Prazdne);
  EXPECT_EQ(m.Kod(4, 1), Zed);
  EXPECT_EQ(m.Kod(1, 5), '2');
}

// The robot is first put elsewhere facing west. PostavDomu moves it to (1, 7), the bottom row of
// this 7-high city, and refreshes the flags itself: the wall at (2, 7) ahead makes JeZed true with
// no ZjistiOkoli call.
TEST(Mesto, PostavDomuPutsRobotAtColumnOneOfTheBottomRowLookingEast) {
  Mesto m;
  m.NastavRozmer(m.SirkaMesta(), 7);
  m.PostavVokina(4, 2, Zapad);
  m.NastavKod(2, 7, Zed);
  m.PostavDomu();
  EXPECT_EQ(m.X(), 1);
  EXPECT_EQ(m.Y(), 7);
  EXPECT_EQ(m.Smer(), Vychod);
  EXPECT_TRUE(m.JeVychod());
  EXPECT_TRUE(m.JeZed());
}

TEST(Mesto, StejneJakoComparesSizeFieldsInsideAndRobot) {
  const Mesto zaklad;
  EXPECT_TRUE(zaklad.StejneJako(Mesto{}));

  // Both directions are checked, so a one-sided comparison would fail the test.
  auto lisi = [&](auto zmena) {
    Mesto m;
    zmena(m);
    return !zaklad.StejneJako(m) && !m.StejneJako(zaklad);
  };
  EXPECT_TRUE(lisi([](Mesto& m) { m.NastavRozmer(9, m.VyskaMesta()); }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.NastavRozmer(m.SirkaMesta(), 11); }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.NastavKod(10, 10, '1'); }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.NastavKod(1, 1, Zed); }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.PostavVokina(2, m.Y(), m.Smer()); }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.PostavVokina(m.X(), 9, m.Smer()); }));
  EXPECT_TRUE(lisi([](Mesto& m) { m.PostavVokina(m.X(), m.Y(), Sever); }));

  // StejneJako ignores codes outside the city's size, so this city still equals the start-up one.
  Mesto venku;
  venku.NastavKod(11, 3, Zed);  // outside the 10 x 10 city
  EXPECT_TRUE(zaklad.StejneJako(venku));
}

// Tables indexed by heading: 1 moves one column right, 2 one row up, 3 one column left, 4 one row
// down. Heading 0, heading 5 and any value out of range give no step.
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

// A damaged file can bring any of these; nothing may be read outside the grid
// (a sanitizer build catches it) and the answers stay sensible.
TEST(Mesto, DamagedRobotPlaceNeverReadsOutsideTheFields) {
  // Each case has at least one fault: a robot outside the city or grid, a size above 20 or below
  // 1, or a heading outside 1 to 4. So Vada must report every one of them.
  struct Pripad {
    int x, y, smer, sirka, vyska;
  };
  const std::vector<Pripad> pripady{
      {0, 5, Zapad, 10, 10}, {21, 5, Vychod, 20, 20},  {-300, 5, Vychod, 10, 10},      {5, 0, Sever, 10, 10},
      {5, 21, Jih, 20, 20},  {20, 20, Vychod, 25, 25}, {20, 20, Jih, 25, 25},          {5, 25, Vychod, 10, 30},
      {5, 5, 0, 10, 10},     {5, 5, 9, 10, 10},        {32767, 32767, Vychod, 10, 10},
  };
  for (const auto& p : pripady) {
    Mesto m;
    // Every grid field becomes a wall, so a robot off the grid must read blank rather than a
    // neighbour's wall.
    for (int s = 1; s <= MaxRozmer; ++s)
      for (int r = 1; r <= MaxRozmer; ++r) m.NastavKod(s, r, Zed);
    m.PostavVokina(p.x, p.y, p.smer);
    // The size is set after the robot is placed, so a size can leave an already placed robot
    // outside it, as with (5, 25) in a 10 x 30 city.
    m.NastavRozmer(p.sirka, p.vyska);
    m.ZjistiOkoli();
    if (!Mesto::VPoli(p.x, p.y)) {
      EXPECT_EQ(m.KodVokina(), Prazdne);
      EXPECT_FALSE(m.JeZnacka());
    }
    // Vyprazdni and StejneJako must also run without fault on the damaged size.
    m.Vyprazdni();
    EXPECT_TRUE(m.StejneJako(m));
    EXPECT_TRUE(m.Vada());
  }
}

// The one check of a sound city: what the readers, UpravaMesta and the fuzz
// targets refuse; a robot on a wall is sound.
TEST(Mesto, VadaNamesWhatMakesACityUnsound) {
  // A robot standing on a wall is sound, and so is a 20 x 2 city full of nine-mark fields.
  EXPECT_FALSE(MestoZRadku({"z.", "^1"}, Zed).Vada());
  EXPECT_FALSE(MestoZRadku({std::string(20, '.'), ">" + std::string(19, '9')}).Vada());
  struct Pripad {
    const char* nazev;
    void (*zmena)(Mesto&);
    const char* zprava;
  };
  const Pripad pripady[] = {
      {"width 0", [](Mesto& m) { m.NastavRozmer(0, 10); }, "rozměr města 0 x 10 není od 1 do 20."},
      {"height 21", [](Mesto& m) { m.NastavRozmer(10, 21); }, "rozměr města 10 x 21 není od 1 do 20."},
      {"unknown code", [](Mesto& m) { m.NastavKod(3, 4, 'x'); }, "neznámý kód pole ve sloupci 3, řadě 4."},
      {"robot right of the city", [](Mesto& m) { m.PostavVokina(11, 5, Vychod); },
       "robot na poli 11, 5 stojí mimo město."},
      {"robot above the city", [](Mesto& m) { m.PostavVokina(5, 0, Vychod); },
       "robot na poli 5, 0 stojí mimo město."},
      {"heading 0", [](Mesto& m) { m.PostavVokina(5, 5, 0); }, "směr robota 0 není od 1 do 4."},
      {"heading 5", [](Mesto& m) { m.PostavVokina(5, 5, 5); }, "směr robota 5 není od 1 do 4."},
  };
  for (const Pripad& p : pripady) {
    Mesto m;
    p.zmena(m);
    EXPECT_EQ(m.Vada().value_or(""), p.zprava) << p.nazev;
  }
  // An unknown code outside the city is none of the city's business.
  Mesto venku;
  venku.NastavKod(15, 15, 'x');
  EXPECT_FALSE(venku.Vada());
}

// The check goes through all 256 char values. Marks are '1' to '9', and the known codes add only '
// ' and 'z'.
TEST(Mesto, TheFieldCodeRule) {
  for (int c = 0; c < 256; ++c) {
    const char kod = static_cast<char>(c);
    const bool znacky = kod >= '1' && kod <= '9';
    EXPECT_EQ(JsouZnacky(kod), znacky) << c;
    EXPECT_EQ(ZnamyKod(kod), znacky || kod == ' ' || kod == 'z') << c;
  }
}

// The test-support layer's drawn cities, both ways.
TEST(Mesto, ACityDrawnInRowsReadsBackTheSame) {
  // Row strings run top to bottom. The 'v' puts the robot at column 3 of row 2 facing south, and
  // the field under it takes the code '2'.
  const Mesto m = MestoZRadku({"z..9", ".1v.", "...z"}, '2');
  EXPECT_EQ(m.SirkaMesta(), 4);
  EXPECT_EQ(m.VyskaMesta(), 3);
  EXPECT_EQ(m.X(), 3);
  EXPECT_EQ(m.Y(), 2);
  EXPECT_EQ(m.Smer(), Jih);
  EXPECT_EQ(m.KodVokina(), '2');
  EXPECT_EQ(m.Kod(1, 1), Zed);
  EXPECT_EQ(m.Kod(4, 1), '9');
  EXPECT_EQ(m.Kod(2, 2), '1');
  EXPECT_EQ(m.Kod(4, 3), Zed);
  EXPECT_TRUE(m.JeJih() && m.JeZnacka() && !m.JeZed());
  // RadkyMesta writes the robot's arrow back in place of its field code, so the rows round-trip.
  // Mrizka returns the whole grid, not just the city.
  EXPECT_EQ(RadkyMesta(m), (std::vector<std::string>{"z..9", ".1v.", "...z"}));
  EXPECT_EQ(Mrizka(m).size(), size_t{MaxRozmer * MaxRozmer});
}

}  // namespace
}  // namespace vokin
