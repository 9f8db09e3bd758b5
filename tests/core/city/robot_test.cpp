/*
 * Drives the robot's four actions on the MestoSvet start-up city, where the robot stands at column
 * 1 of row 10 looking east. The tests check the place, the heading and the code under the robot,
 * the error flag and the single error box, the repaint count and chosen pixels. Each field is 20
 * pixels wide, so field (c, r) starts at pixel ((c - 1) * 20, (r - 1) * 20). Conditions such as
 * JeZed come from ZjistiOkoli, and Krok follows those flags rather than the field codes.
 */
#include "city/robot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zpravy.h"
#include "core/city/mesto_svet.h"

namespace vokin {
namespace testy {
namespace {

class RobotTest : public ::testing::Test {
 protected:
  void Otoc(int kolikrat) {
    // Each pass is one left turn, so from the east start Otoc(1) faces north and Otoc(3) faces
    // south.
    for (int i = 0; i < kolikrat; ++i) s.robot.VlevoVbok();
  }
  // Requires exactly one message: an error box with only the Ok button and the given text. The
  // run's error flag must also be set.
  void OcekavejJednuChybu(const std::string& text) {
    EXPECT_TRUE(s.ridici.Chyba);
    ASSERT_EQ(s.hostitel.zpravy.size(), 1u);
    EXPECT_EQ(s.hostitel.zpravy[0].druh, DruhZpravy::Chyba);
    EXPECT_EQ(s.hostitel.zpravy[0].tlacitka, Tlacitka::Ok);
    EXPECT_EQ(s.hostitel.zpravy[0].text, text);
  }

  MestoSvet s;
};

TEST_F(RobotTest, KrokMovesAlongTheHeadingAndRedrawsTheFieldItLeaves) {
  s.robot.Krok();
  EXPECT_EQ(s.mesto.X(), 2);
  EXPECT_EQ(s.mesto.Y(), 10);
  EXPECT_FALSE(s.ridici.Chyba);
  EXPECT_TRUE(s.hostitel.zpravy.empty());
  // Pixel (5, 185) lies in field (1, 10) and pixel (25, 185) in field (2, 10).
  EXPECT_EQ(s.Bod(5, 185), Cerna);   // old field without the robot
  EXPECT_EQ(s.Bod(25, 185), Zluta);  // robot on the new one
  EXPECT_EQ(s.hostitel.prekresleni, 1);

  Otoc(1);  // north
  s.robot.Krok();
  EXPECT_EQ(s.mesto.X(), 2);
  EXPECT_EQ(s.mesto.Y(), 9);
  Otoc(1);  // west
  s.robot.Krok();
  EXPECT_EQ(s.mesto.X(), 1);
  EXPECT_EQ(s.mesto.Y(), 9);
  Otoc(1);  // south
  s.robot.Krok();
  EXPECT_EQ(s.mesto.X(), 1);
  EXPECT_EQ(s.mesto.Y(), 10);
}

TEST_F(RobotTest, KrokOutOfTheCityFailsAndKeepsThePlace) {
  // Row 10 is the last row, so a step south would leave the city.
  Otoc(3);  // south, on the bottom row
  s.robot.Krok();
  OcekavejJednuChybu(zpravy::NarazDoZdi);
  EXPECT_EQ(s.mesto.X(), 1);
  EXPECT_EQ(s.mesto.Y(), 10);
  // A failed step leaves the robot drawn on its old field and the wall flag set, since off the
  // city counts as a wall.
  EXPECT_EQ(s.Bod(5, 185), Zluta);  // still drawn
  EXPECT_TRUE(s.mesto.JeZed());
}

TEST_F(RobotTest, KrokIntoAWallFailsThenSucceedsAfterTurningAway) {
  s.Poloz(2, 10, Zed);
  s.robot.Krok();
  OcekavejJednuChybu(zpravy::NarazDoZdi);
  EXPECT_EQ(s.mesto.X(), 1);
  s.robot.VlevoVbok();
  s.robot.Krok();
  EXPECT_EQ(s.mesto.X(), 1);
  EXPECT_EQ(s.mesto.Y(), 9);
  EXPECT_EQ(s.hostitel.zpravy.size(), 1u);
  EXPECT_TRUE(s.ridici.Chyba);  // the actions never clear it
}

TEST_F(RobotTest, KrokDecidesByTheFlagNotTheField) {
  s.mesto.NastavKod(2, 10, Zed);  // not refreshed: JeZed still false
  s.robot.Krok();
  EXPECT_EQ(s.mesto.X(), 2);
  EXPECT_TRUE(s.hostitel.zpravy.empty());

  s.mesto.NastavKod(2, 10, Prazdne);
  s.mesto.NastavKod(3, 10, Zed);
  s.mesto.ZjistiOkoli();
  s.mesto.NastavKod(3, 10, Prazdne);  // a stale flag blocks the step
  s.robot.Krok();
  EXPECT_EQ(s.mesto.X(), 2);
  EXPECT_EQ(s.hostitel.zpravy.size(), 1u);
}

TEST_F(RobotTest, RemovedWallInFrontFreesTheWayAtOnce) {
  s.Poloz(2, 10, Zed);
  // The fixture's Poloz refreshes the conditions at once, so removing the wall also clears JE ZED
  // before the step.
  EXPECT_TRUE(s.mesto.PlatiPodminka("JE ZED"));
  s.Poloz(2, 10, Prazdne);
  EXPECT_FALSE(s.mesto.PlatiPodminka("JE ZED"));
  s.robot.Krok();
  EXPECT_EQ(s.mesto.X(), 2);
}

TEST_F(RobotTest, FourLeftTurnsPassNorthWestSouthBackToEast) {
  std::vector<int> smery;
  for (int i = 0; i < 4; ++i) {
    s.robot.VlevoVbok();
    smery.push_back(s.mesto.Smer());
  }
  EXPECT_EQ(smery, (std::vector<int>{Sever, Zapad, Jih, Vychod}));
  EXPECT_TRUE(s.mesto.JeVychod());
  EXPECT_FALSE(s.ridici.Chyba);
  EXPECT_EQ(s.hostitel.prekresleni, 4);
}

TEST_F(RobotTest, TurnRefreshesTheFlagsAndTheArrow) {
  s.robot.VlevoVbok();
  EXPECT_TRUE(s.mesto.JeSever());
  EXPECT_FALSE(s.mesto.JeVychod());
  EXPECT_FALSE(s.mesto.JeZed());
  s.robot.VlevoVbok();
  EXPECT_TRUE(s.mesto.JeZed());  // west edge
  // Row 10 of the west picture has its arrow pixel at column 9.
  EXPECT_EQ(s.Bod(9, 190), Cerna);
  EXPECT_EQ(s.Bod(11, 190), Zluta);
}

TEST_F(RobotTest, NineMarksThenTheTenthFails) {
  for (int i = 1; i <= 9; ++i) {
    s.robot.Poloz();
    EXPECT_EQ(s.mesto.KodVokina(), static_cast<char>('0' + i));
  }
  EXPECT_TRUE(s.hostitel.zpravy.empty());
  EXPECT_TRUE(s.mesto.JeZnacka());
  // The caption shows the code under the robot after the city name.
  EXPECT_EQ(s.hostitel.titulek, "Město - 9");
  s.robot.Poloz();
  OcekavejJednuChybu(zpravy::PolePlne);
  EXPECT_EQ(s.mesto.KodVokina(), '9');
  EXPECT_EQ(s.Bod(2, 183), Cervena);  // the ninth mark, beside the robot
}

TEST_F(RobotTest, ZvedniCountsDownToBlankThenFails) {
  // This sets the code directly, and ZobrazVokina is then called so the caption shows it before
  // the first Zvedni.
  s.Poloz(1, 10, '4');
  s.kresleni.ZobrazVokina();
  EXPECT_EQ(s.hostitel.titulek, "Město - 4");
  for (int i = 3; i >= 1; --i) {
    s.robot.Zvedni();
    EXPECT_EQ(s.mesto.KodVokina(), static_cast<char>('0' + i));
  }
  s.robot.Zvedni();
  EXPECT_EQ(s.mesto.KodVokina(), Prazdne);
  EXPECT_FALSE(s.mesto.PlatiPodminka("JE ZNACKA"));
  EXPECT_EQ(s.hostitel.titulek, "Město");
  EXPECT_TRUE(s.hostitel.zpravy.empty());

  s.robot.Zvedni();
  OcekavejJednuChybu(zpravy::PolePrazdne);
  EXPECT_EQ(s.mesto.KodVokina(), Prazdne);
}

TEST_F(RobotTest, OnAWallPolozAndZvedniChangeNothingAndSayNothing) {
  s.Poloz(1, 10, Zed);
  EXPECT_FALSE(s.mesto.PlatiPodminka("JE ZNACKA"));
  s.robot.Poloz();
  s.robot.Zvedni();
  EXPECT_EQ(s.mesto.KodVokina(), Zed);
  EXPECT_FALSE(s.ridici.Chyba);
  EXPECT_TRUE(s.hostitel.zpravy.empty());
  EXPECT_EQ(s.hostitel.titulek, "Město - z");

  s.robot.Krok();  // the field in front is free
  EXPECT_EQ(s.mesto.X(), 2);
  EXPECT_EQ(s.Bod(10, 190), Bila);  // the wall left behind is redrawn
}

TEST_F(RobotTest, FastestModeSkipsTheFieldRedrawOfPolozAndZvedni) {
  s.ridici.PrepniNejrychlejsi(true);
  s.robot.Poloz();
  EXPECT_EQ(s.mesto.KodVokina(), '1');
  // Field (1, 10) spans pixels 0..19 by 180..199, so (10, 199) and (10, 197) lie inside it.
  EXPECT_EQ(s.Bod(10, 199), Cerna);            // the new mark is not drawn yet
  EXPECT_EQ(s.hostitel.titulek, "Město - 1");  // the caption always is

  s.ridici.PrepniNejrychlejsi(false);
  s.robot.Poloz();
  EXPECT_EQ(s.Bod(10, 199), Cervena);
  EXPECT_EQ(s.Bod(10, 197), Cervena);
}

TEST_F(RobotTest, FastestModeKrokStillRedrawsTheFieldItLeaves) {
  s.ridici.PrepniNejrychlejsi(true);
  s.robot.Krok();
  EXPECT_EQ(s.Bod(5, 185), Cerna);
  EXPECT_EQ(s.Bod(25, 185), Cerna);  // not the tenth call: not drawn
  EXPECT_EQ(s.kresleni.CitacSnimku(), 2);
}

TEST_F(RobotTest, EveryActionRepaintsOnce) {
  s.robot.Krok();
  s.robot.VlevoVbok();
  s.robot.Poloz();
  s.robot.Zvedni();
  s.robot.Zvedni();  // fails, still repaints
  EXPECT_EQ(s.hostitel.prekresleni, 5);
}

TEST_F(RobotTest, DamagedPlaceOrHeadingNeverWritesOutsideTheFields) {
  struct Pripad {
    int x, y, smer;
  };
  // Places that VPoli rejects must leave the grid exactly as it was. The in-field cases with
  // headings 0 and 7 are only run through all four actions.
  for (const auto& p : std::vector<Pripad>{
           {0, 10, Zapad}, {21, 5, Vychod}, {5, -1, Sever}, {5, 5, 0}, {5, 5, 7}, {-100, -100, Vychod}}) {
    MestoSvet t;
    t.mesto.PostavVokina(p.x, p.y, p.smer);
    t.mesto.ZjistiOkoli();
    // A copy of the city before the actions, compared grid to grid afterwards.
    const Mesto pred = t.mesto;
    t.robot.Poloz();
    t.robot.Zvedni();
    t.robot.Krok();
    t.robot.VlevoVbok();
    if (!Mesto::VPoli(p.x, p.y)) {
      EXPECT_EQ(Mrizka(t.mesto), Mrizka(pred));
    }
  }
}

}  // namespace
}  // namespace testy
}  // namespace vokin
