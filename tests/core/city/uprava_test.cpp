/*
 * Exercises the city edits of UpravaMesta and the snapshot of FixaceMesta on the MestoSvet
 * fixture. Each edit is checked for the resulting codes, the robot's place and heading, the
 * conditions, the caption and the messages, and the count of host repaints and resizes.
 * OverObrazJakoNakresleny also requires pixels identical to the same city drawn from scratch in a
 * fresh fixture. Cities come from MestoZRadku drawings, where an arrow character is the robot with
 * its heading and 'z' is a wall. The last test runs a program in the language fixture: menu
 * commands are refused during the run, while palette edits reach its next step.
 */
#include "city/uprava.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zpravy.h"
#include "city/fixace.h"
#include "core/city/mesto_svet.h"
#include "core/language/jazyk_svet.h"

namespace vokin {
namespace testy {
namespace {

class UpravaTest : public ::testing::Test {
 protected:
  // A drawn city (mesto_z_radku.h) becomes the city; nothing repainted yet.
  void Nahraj(const Mesto& m) {
    // NahradMesto refuses a city that is not sound, and the assert stops the test there. Zeroing
    // the repaint count lets each test count only the edits it makes itself.
    ASSERT_TRUE(s.uprava.NahradMesto(m));
    s.hostitel.prekresleni = 0;
  }
  // The start-up's 10 x 10 city with the robot at column 4 of row 5, looking
  // east, on kod.
  static Mesto Ctvrty(char kod) {
    // City coordinates count from 1, and kod becomes the code of the field under the robot.
    return MestoZRadku(
        {
            "..........",
            "..........",
            "..........",
            "..........",
            "...>......",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
        },
        kod);
  }
  char KodVokina() const { return s.mesto.KodVokina(); }
  // A city drawn from scratch with the same model shows the same pixels.
  void OverObrazJakoNakresleny() const {
    // The fresh fixture gets the same model through NahradMesto and draws it whole. Any pixel left
    // stale by the incremental redraws in s then shows up as a mismatch.
    MestoSvet cisty;
    cisty.uprava.NahradMesto(s.mesto);
    // Sizes must match before the pixel loop, which reads both images within the same bounds.
    ASSERT_EQ(cisty.kresleni.Obraz().Sirka(), s.kresleni.Obraz().Sirka());
    ASSERT_EQ(cisty.kresleni.Obraz().Vyska(), s.kresleni.Obraz().Vyska());
    for (int y = 0; y < cisty.kresleni.Obraz().Vyska(); ++y)
      for (int x = 0; x < cisty.kresleni.Obraz().Sirka(); ++x)
        ASSERT_EQ(s.Bod(x, y), cisty.Bod(x, y)) << "x " << x << " y " << y;
  }

  MestoSvet s;
};

TEST_F(UpravaTest, NineMarksOnAndOffTurnEveryCodeIntoNineOrNineIntoBlank) {
  struct Pripad {
    char pred, po;
    const char* titulek;
  };
  // A wall under the robot becomes nine marks as well (kept on purpose).
  for (const Pripad& p : std::vector<Pripad>{{Prazdne, '9', "Město - 9"},
                                             {'3', '9', "Město - 9"},
                                             {Zed, '9', "Město - 9"},
                                             {'9', Prazdne, "Město"}}) {
    Nahraj(Ctvrty(p.pred));
    // Blank, '3' and a wall all end as '9', and '9' ends blank, each with exactly one repaint.
    s.uprava.DevetZnacek();
    EXPECT_EQ(KodVokina(), p.po) << p.pred;
    EXPECT_EQ(s.hostitel.titulek, p.titulek) << p.pred;
    EXPECT_EQ(s.mesto.JeZnacka(), p.po == '9') << p.pred;
    EXPECT_EQ(s.hostitel.prekresleni, 1) << p.pred;
    OverObrazJakoNakresleny();
  }
  EXPECT_TRUE(s.hostitel.zpravy.empty());
}

TEST_F(UpravaTest, WallOnLosesTheMarksAndWallOffLeavesAnEmptyField) {
  Nahraj(Ctvrty('3'));
  // The first call replaces the three marks with a wall. The second call removes the wall and
  // leaves the field blank; the marks do not come back.
  s.uprava.ManipulaceSeZdi();
  EXPECT_EQ(KodVokina(), Zed);
  EXPECT_FALSE(s.mesto.JeZnacka());
  EXPECT_EQ(s.hostitel.titulek, "Město - z");
  // The robot stands on the white square.
  EXPECT_EQ(s.Bod(3 * 20 + 10, 4 * 20 + 3), Zluta);
  // Field (4, 5) spans pixels 60..79 by 80..99, so (78, 98) is near its lower right corner, where
  // the white square shows past the robot.
  EXPECT_EQ(s.Bod(3 * 20 + 18, 4 * 20 + 18), Bila);
  OverObrazJakoNakresleny();
  s.uprava.ManipulaceSeZdi();
  EXPECT_EQ(KodVokina(), Prazdne);
  EXPECT_EQ(s.hostitel.titulek, "Město");
  OverObrazJakoNakresleny();
}

TEST_F(UpravaTest, OneMarkOnAndOffGoesThroughPolozAndZvedniButNotOnAWall) {
  Nahraj(Ctvrty('8'));
  // '8' becomes '9' here. A second call then fails with the full-field box.
  s.uprava.PolozZnacku();
  EXPECT_EQ(KodVokina(), '9');
  EXPECT_TRUE(s.hostitel.zpravy.empty());
  s.uprava.PolozZnacku();
  EXPECT_EQ(KodVokina(), '9');
  EXPECT_EQ(s.hostitel.Texty(), std::vector<std::string>{zpravy::PolePlne});

  Nahraj(Ctvrty(Prazdne));
  // Nahraj clears neither messages nor the error flag, so both still hold what the previous case
  // left.
  s.hostitel.zpravy.clear();
  s.uprava.ZvedniZnacku();
  EXPECT_EQ(s.hostitel.Texty(), std::vector<std::string>{zpravy::PolePrazdne});

  Nahraj(Ctvrty(Zed));
  s.hostitel.zpravy.clear();
  // The failing calls above set the flag, and edits never clear it. It is reset so the wall case
  // can show it sets nothing.
  s.ridici.Chyba = false;
  s.uprava.PolozZnacku();
  s.uprava.ZvedniZnacku();
  EXPECT_EQ(KodVokina(), Zed);
  EXPECT_TRUE(s.hostitel.zpravy.empty());
  EXPECT_FALSE(s.ridici.Chyba);
}

// The palette's digit key: the marks one at a time, each beyond the ninth
// with its own box; on a wall nothing.
TEST_F(UpravaTest, ADigitPutsItsMarksOneAtATime) {
  Nahraj(Ctvrty('7'));
  // From '7' two marks fit, and each of the other three opens its own full-field box.
  s.uprava.PolozZnacky(5);
  EXPECT_EQ(KodVokina(), '9');
  EXPECT_EQ(s.hostitel.Texty(), (std::vector<std::string>{zpravy::PolePlne, zpravy::PolePlne, zpravy::PolePlne}));
  Nahraj(Ctvrty(Zed));
  s.hostitel.zpravy.clear();
  s.uprava.PolozZnacky(3);
  EXPECT_EQ(KodVokina(), Zed);
  EXPECT_TRUE(s.hostitel.zpravy.empty());
}

TEST_F(UpravaTest, MarksPutInTheFastestModeKeepTheirOldPictureLikePoloz) {
  Nahraj(Ctvrty(Prazdne));
  s.ridici.PrepniNejrychlejsi(true);
  s.uprava.PolozZnacku();
  EXPECT_EQ(KodVokina(), '1');
  EXPECT_EQ(s.hostitel.titulek, "Město - 1");       // the caption always follows
  EXPECT_EQ(s.kresleni.CitacSnimku(), 2);           // ZobrazVokina counted
  // Pixel (61, 99) is on the bottom row of field (4, 5). It stays black because the fastest mode
  // skips the field redraw.
  EXPECT_EQ(s.Bod(3 * 20 + 1, 5 * 20 - 1), Cerna);  // the mark is not drawn yet
  s.ridici.PrepniNejrychlejsi(false);
  s.uprava.PolozZnacku();
  EXPECT_EQ(s.Bod(3 * 20 + 1, 5 * 20 - 1), Cervena);
}

TEST_F(UpravaTest, MovingPlacesTheRobotWithoutTurningStopsAtTheEdgeAndEntersWalls) {
  struct Pripad {
    int x, y, smer, poX, poY;
  };
  // The middle four cases face out from an edge and stay put. Headings 0 and 5 are not directions
  // and leave the robot where it was. Every case starts facing east, since the drawing always uses
  // '>', and must end facing east.
  for (const Pripad& p : std::vector<Pripad>{{5, 5, Vychod, 6, 5},
                                             {5, 5, Sever, 5, 4},
                                             {5, 5, Zapad, 4, 5},
                                             {5, 5, Jih, 5, 6},
                                             {10, 5, Vychod, 10, 5},
                                             {5, 1, Sever, 5, 1},
                                             {1, 5, Zapad, 1, 5},
                                             {5, 10, Jih, 5, 10},
                                             {5, 5, 0, 5, 5},
                                             {5, 5, 5, 5, 5}}) {
    std::vector<std::string> radky(10, "..........");
    // Row y and column x sit at index y - 1 and x - 1 of the drawing, because city coordinates
    // count from 1.
    radky[static_cast<size_t>(p.y - 1)][static_cast<size_t>(p.x - 1)] = '>';
    Nahraj(MestoZRadku(radky));
    // Earlier cases may have set the flag, so it is reset to show that moving leaves it clear.
    s.ridici.Chyba = false;
    s.uprava.PosunoutVokina(p.smer);
    EXPECT_EQ(s.mesto.X(), p.poX) << p.x << "," << p.y << " " << p.smer;
    EXPECT_EQ(s.mesto.Y(), p.poY) << p.x << "," << p.y << " " << p.smer;
    EXPECT_EQ(s.mesto.Smer(), Vychod);
    EXPECT_FALSE(s.ridici.Chyba);
    EXPECT_TRUE(s.hostitel.zpravy.empty());
    OverObrazJakoNakresleny();
  }
}

// A turn redraws only the pixels of the arrow: after each of them the image
// is the one drawn from scratch, on cities of other widths (the picture is
// prepared per canvas width) and with the robot in the corners.
TEST_F(UpravaTest, TurningShowsTheSamePixelsAsACityDrawnAnew) {
  struct Pripad {
    int sirka, vyska, x, y;
  };
  for (const Pripad& p : std::vector<Pripad>{
           {10, 10, 5, 5}, {15, 12, 15, 12}, {20, 20, 1, 1}, {20, 20, 20, 20}, {1, 1, 1, 1}, {7, 3, 7, 1}}) {
    Mesto m;
    // Mesto takes 16-bit sizes and places, hence the casts.
    m.NastavRozmer(static_cast<int16_t>(p.sirka), static_cast<int16_t>(p.vyska));
    m.PostavVokina(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), Vychod);
    s.uprava.NahradMesto(m);
    // Five left turns pass all four headings and come back to the first one, with the whole image
    // compared after each turn.
    for (int otoceni = 0; otoceni < 5; ++otoceni) {
      SCOPED_TRACE(std::to_string(p.sirka) + "x" + std::to_string(p.vyska) + " turn " + std::to_string(otoceni));
      s.uprava.VlevoVbok();
      OverObrazJakoNakresleny();
    }
  }
}

TEST_F(UpravaTest, MovingOntoAWallSucceedsAndJeZnackaIsThenFalse) {
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..........",
          "..........",
          "....>z....",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
      },
      '4'));
  // Four marks lie under the robot, and the field in front, (6, 5), is a wall.
  EXPECT_TRUE(s.mesto.PlatiPodminka("JE ZNACKA"));
  EXPECT_TRUE(s.mesto.PlatiPodminka("JE ZED"));
  s.uprava.PosunoutVokina(Vychod);
  EXPECT_EQ(s.mesto.X(), 6);
  // Standing on the wall, the code under the robot is the wall, so no marks show, and (7, 5) in
  // front is empty.
  EXPECT_FALSE(s.mesto.PlatiPodminka("JE ZNACKA"));
  EXPECT_FALSE(s.mesto.PlatiPodminka("JE ZED"));
  EXPECT_EQ(s.hostitel.titulek, "Město - z");
  // KROK leaves the wall when the field in front is free.
  s.uprava.Krok();
  EXPECT_EQ(s.mesto.X(), 7);
  EXPECT_FALSE(s.ridici.Chyba);
  OverObrazJakoNakresleny();
}

TEST_F(UpravaTest, DestroyingWallsOnACityWithoutWallsChangesNothing) {
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..>.......",
          "..........",
          "..........",
          "..........",
          "......5...",
          "..........",
          "..........",
          "..........",
      },
      '2'));
  const Mesto pred = s.mesto;
  const Platno obraz = s.kresleni.Obraz();
  s.uprava.ZnicitZdi();
  // With no walls, ZnicitZdi leaves the model, the marks flag and every pixel as they were.
  EXPECT_TRUE(s.mesto.StejneJako(pred));
  EXPECT_EQ(s.mesto.JeZnacka(), pred.JeZnacka());
  EXPECT_TRUE(s.hostitel.zpravy.empty());
  for (int y = 0; y < obraz.Vyska(); ++y)
    for (int x = 0; x < obraz.Sirka(); ++x) ASSERT_EQ(s.Bod(x, y), obraz.Bod(x, y));
}

TEST_F(UpravaTest, DestroyingWallsFreesTheWayAtOnceAndKeepsMarksAndRobot) {
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..>z......",
          "..........",
          "..........",
          "..........",
          "......5...",
          "..........",
          ".......z..",
          "..........",
      },
      '2'));
  // The wall at (4, 3) is directly in front of the robot at (3, 3) looking east.
  ASSERT_TRUE(s.mesto.JeZed());
  s.uprava.ZnicitZdi();
  EXPECT_FALSE(s.mesto.JeZed());
  // Both walls become blank, while the five marks at (7, 7) and the two under the robot remain.
  EXPECT_EQ(s.mesto.Kod(4, 3), Prazdne);
  EXPECT_EQ(s.mesto.Kod(8, 9), Prazdne);
  EXPECT_EQ(s.mesto.Kod(7, 7), '5');
  EXPECT_EQ(KodVokina(), '2');
  OverObrazJakoNakresleny();
  s.uprava.Krok();
  EXPECT_EQ(s.mesto.X(), 4);
}

TEST_F(UpravaTest, DestroyingMarksLeavesWallsRobotAndHeading) {
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..^z......",
          "..........",
          "..........",
          "..........",
          "......9...",
          "..........",
          "..........",
          "..........",
      },
      '2'));
  s.uprava.ZnicitZnacky();
  // Marks go both under the robot and at (7, 7). The wall, the place and the northward heading
  // stay.
  EXPECT_EQ(KodVokina(), Prazdne);
  EXPECT_EQ(s.mesto.Kod(7, 7), Prazdne);
  EXPECT_EQ(s.mesto.Kod(4, 3), Zed);
  EXPECT_EQ(s.mesto.X(), 3);
  EXPECT_EQ(s.mesto.Y(), 3);
  EXPECT_EQ(s.mesto.Smer(), Sever);
  EXPECT_FALSE(s.mesto.JeZnacka());
  EXPECT_EQ(s.hostitel.titulek, "Město");
  OverObrazJakoNakresleny();
}

TEST_F(UpravaTest, EveryEditTellsTheHostOnce) {
  // Pointers to the argument-free edits. They are called one after another on the same city, so
  // each starts from the state the previous one left.
  const std::vector<void (UpravaMesta::*)()> upravy = {
      &UpravaMesta::Krok,         &UpravaMesta::VlevoVbok,       &UpravaMesta::Poloz,
      &UpravaMesta::Zvedni,       &UpravaMesta::PolozZnacku,     &UpravaMesta::ZvedniZnacku,
      &UpravaMesta::DevetZnacek,  &UpravaMesta::ManipulaceSeZdi, &UpravaMesta::ZnicitZdi,
      &UpravaMesta::ZnicitZnacky, &UpravaMesta::NoveMesto};
  for (auto uprava : upravy) {
    // Reset before each call, so every edit must repaint exactly once on its own.
    s.hostitel.prekresleni = 0;
    (s.uprava.*uprava)();
    EXPECT_EQ(s.hostitel.prekresleni, 1);
  }
  s.hostitel.prekresleni = 0;
  s.uprava.PosunoutVokina(Sever);
  EXPECT_EQ(s.hostitel.prekresleni, 1);
  // None of these edits changes the city size, so the host hears of no resize.
  EXPECT_EQ(s.hostitel.zmenRozmeru, 0);
}

TEST_F(UpravaTest, NewCityBlanksTheFieldsAndPutsTheRobotHome) {
  Nahraj(MestoZRadku(
      {
          "..........",
          ".z........",
          "..........",
          "...^......",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
      },
      '3'));
  // NoveMesto must give the same model as a fresh fixture's start-up city.
  s.uprava.NoveMesto();
  MestoSvet cisty;
  EXPECT_TRUE(s.mesto.StejneJako(cisty.mesto));
  EXPECT_EQ(s.hostitel.titulek, "Město");
  OverObrazJakoNakresleny();
}

// The city's own check decides what the edit path takes: a whole city that
// is not sound, a field outside the city or an unknown code change nothing.
TEST_F(UpravaTest, WhatIsNotSoundIsRefusedAndChangesNothing) {
  Nahraj(Ctvrty('2'));
  const Mesto pred = s.mesto;
  // Three unsound copies: the robot at column 0, a field coded '0', and the robot with heading 0.
  Mesto venku = s.mesto;
  venku.PostavVokina(0, 5, Vychod);
  Mesto nulaZnacek = s.mesto;
  nulaZnacek.NastavKod(7, 7, '0');
  Mesto bezSmeru = s.mesto;
  bezSmeru.PostavVokina(4, 5, 0);
  for (const Mesto& m : {venku, nulaZnacek, bezSmeru}) EXPECT_FALSE(s.uprava.NahradMesto(m));
  EXPECT_FALSE(s.uprava.NastavPole(11, 5, Zed));  // outside the 10 x 10 city
  // Coordinates count from 1, so (0, 0) is outside; 'x' and '0' are refused as field codes.
  EXPECT_FALSE(s.uprava.NastavPole(0, 0, Zed));
  EXPECT_FALSE(s.uprava.NastavPole(3, 3, 'x'));
  EXPECT_FALSE(s.uprava.NastavPole(3, 3, '0'));
  EXPECT_TRUE(s.mesto.StejneJako(pred));
  EXPECT_EQ(testy::Mrizka(s.mesto), testy::Mrizka(pred));
  // No refused call repaints.
  EXPECT_EQ(s.hostitel.prekresleni, 0);
  EXPECT_TRUE(s.uprava.NastavPole(3, 3, '9'));
  EXPECT_EQ(s.mesto.Kod(3, 3), '9');
}

TEST_F(UpravaTest, ReplacingTheCityIsOneStepAndAnotherSizeIsAnnounced) {
  Mesto velke;
  // A 15 x 12 city with the robot in its far corner looking north at a wall, on four marks.
  velke.NastavRozmer(15, 12);
  velke.PostavVokina(15, 12, Sever);
  velke.NastavKod(15, 11, Zed);
  velke.NastavKod(15, 12, '4');
  s.ridici.Chyba = true;
  EXPECT_TRUE(s.uprava.NahradMesto(velke));
  EXPECT_TRUE(s.mesto.StejneJako(velke));
  EXPECT_TRUE(s.ridici.Chyba);  // run state: only the next line or run clears it
  EXPECT_TRUE(s.mesto.JeZed());
  EXPECT_TRUE(s.mesto.JeZnacka());
  // The canvas is 20 pixels per field plus one: 15 * 20 + 1 = 301 and 12 * 20 + 1 = 241.
  EXPECT_EQ(s.kresleni.Obraz().Sirka(), 301);
  EXPECT_EQ(s.kresleni.Obraz().Vyska(), 241);
  EXPECT_EQ(s.hostitel.zmenRozmeru, 1);
  EXPECT_EQ(s.hostitel.prekresleni, 1);
  EXPECT_EQ(s.hostitel.titulek, "Město - 4");
  // The same size again still repaints, but announces no resize.
  s.uprava.NahradMesto(velke);
  EXPECT_EQ(s.hostitel.zmenRozmeru, 1);
  EXPECT_EQ(s.hostitel.prekresleni, 2);
}

class FixaceTest : public UpravaTest {
 protected:
  // Declared in the derived fixture, so s already exists when FixaceMesta takes its edit path and
  // host.
  FixaceMesta fixace{s.uprava, s.hostitel};

  // The robot moves, turns and picks marks up; a wall is built.
  void ZmenMesto() {
    // Takes a mark, steps, turns left, steps again and walls field (1, 1), so codes, place and
    // heading all differ afterwards.
    s.uprava.Zvedni();
    s.uprava.Krok();
    s.uprava.VlevoVbok();
    s.uprava.Krok();
    s.uprava.NastavPole(1, 1, Zed);
  }
};

TEST_F(FixaceTest, RestoringBeforeAnyFixOnlySaysSo) {
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..>.......",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
      },
      '2'));
  const Mesto pred = s.mesto;
  EXPECT_FALSE(fixace.ObnovitMesto());
  EXPECT_TRUE(s.mesto.StejneJako(pred));
  ASSERT_EQ(s.hostitel.zpravy.size(), 1u);
  EXPECT_EQ(s.hostitel.zpravy[0].druh, DruhZpravy::Informace);
  EXPECT_EQ(s.hostitel.zpravy[0].tlacitka, Tlacitka::Ok);
  EXPECT_EQ(s.hostitel.zpravy[0].text, zpravy::NejdriveZafixovat);
  EXPECT_EQ(s.hostitel.prekresleni, 0);
}

TEST_F(FixaceTest, RestoreBringsBackFieldsRobotHeadingAndConditions) {
  // 'v' puts the robot at (3, 5) looking south, with a wall in front at (3, 6), seven marks beside
  // it at (4, 5) and two under it.
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..........",
          "..........",
          "..v7......",
          "..z.......",
          "..........",
          "..........",
          "..........",
          "..........",
      },
      '2'));
  fixace.ZafixovatMesto();
  EXPECT_EQ(s.hostitel.Texty(), std::vector<std::string>{zpravy::Zafixovano});
  EXPECT_EQ(s.hostitel.zpravy[0].druh, DruhZpravy::Informace);
  const Mesto fixovane = s.mesto;

  s.uprava.VlevoVbok();  // east
  ZmenMesto();
  ASSERT_FALSE(s.mesto.StejneJako(fixovane));
  s.hostitel.zpravy.clear();
  EXPECT_TRUE(fixace.ObnovitMesto());
  EXPECT_TRUE(s.hostitel.zpravy.empty());  // restoring says nothing
  EXPECT_TRUE(s.mesto.StejneJako(fixovane));
  EXPECT_TRUE(s.mesto.PlatiPodminka("JE ZNACKA"));
  EXPECT_TRUE(s.mesto.PlatiPodminka("JE ZED"));
  EXPECT_TRUE(s.mesto.PlatiPodminka("JE JIH"));
  EXPECT_TRUE(s.mesto.PlatiPodminka("NENI VYCHOD"));
  EXPECT_EQ(s.hostitel.titulek, "Město - 2");
  OverObrazJakoNakresleny();
  // The snapshot stays: the same city comes back any number of times.
  ZmenMesto();
  EXPECT_TRUE(fixace.ObnovitMesto());
  EXPECT_TRUE(s.mesto.StejneJako(fixovane));
}

TEST_F(FixaceTest, RestoreAfterANewCityOrACityOfAnotherSize) {
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..........",
          "..........",
          "..>.......",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
      },
      '2'));
  fixace.ZafixovatMesto();
  const Mesto fixovane = s.mesto;

  s.uprava.NoveMesto();
  EXPECT_TRUE(fixace.ObnovitMesto());
  EXPECT_TRUE(s.mesto.StejneJako(fixovane));

  Mesto velke;
  // A 20 x 13 city with the robot moved to its far corner, keeping the heading, and the whole top
  // row walled.
  velke.NastavRozmer(20, 13);
  velke.PostavVokina(20, 13, velke.Smer());
  for (int sl = 1; sl <= 20; ++sl) velke.NastavKod(sl, 1, Zed);
  s.uprava.NahradMesto(velke);
  ASSERT_EQ(s.hostitel.zmenRozmeru, 1);
  EXPECT_TRUE(fixace.ObnovitMesto());
  EXPECT_TRUE(s.mesto.StejneJako(fixovane));
  // Going back to 10 x 10 is a size change too, the second one announced. The canvas returns to 10
  // * 20 + 1 = 201 each way.
  EXPECT_EQ(s.hostitel.zmenRozmeru, 2);
  EXPECT_EQ(s.kresleni.Obraz().Sirka(), 201);
  EXPECT_EQ(s.kresleni.Obraz().Vyska(), 201);
  OverObrazJakoNakresleny();
}

TEST_F(FixaceTest, ASecondFixReplacesTheFirst) {
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..........",
          "..........",
          "..>.......",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
      },
      '2'));
  fixace.ZafixovatMesto();
  ZmenMesto();
  fixace.ZafixovatMesto();
  const Mesto druhe = s.mesto;
  ZmenMesto();
  EXPECT_TRUE(fixace.ObnovitMesto());
  EXPECT_TRUE(s.mesto.StejneJako(druhe));
  // Each fix announces itself, so two fixes give two Zafixovano texts.
  const auto texty = s.hostitel.Texty();
  EXPECT_EQ(std::count(texty.begin(), texty.end(), zpravy::Zafixovano), 2);
}

// The whole core: a run in progress refuses the menu commands that change
// the city, while the palette's keyboard edits still act and the next step
// of the run sees them.
class UpravaBehemBehu : public JazykSvet {};

TEST_F(UpravaBehemBehu, MenuCommandsAreRefusedAndKeyboardEditsSeenByTheNextStep) {
  // Defines T: one KROK, then ZVEDNI repeated while JE ZNACKA holds. The later Napis("T") runs it.
  Napis({"POCHOP T", "KROK", "DOKUD JE ZNACKA", "ZVEDNI", "KONEC", "KONEC"});
  Mesto m = v.Mesto();
  // A wall at (5, 5) gives ZnicitZdiVeMeste something to remove, so its refusal can be seen.
  m.NastavKod(5, 5, Zed);
  v.PrevezmiMesto(m);
  const bool zafixovano = v.ZafixovatMesto();
  ASSERT_TRUE(zafixovano);
  hostitel.zpravy.clear();
  int prodlevy = 0;
  std::vector<bool> prijato;
  // Only the first delay, which follows KROK, makes the edits; the later delays are only counted.
  hostitel.priProdleve = [&] {
    if (++prodlevy != 1) return;
    prijato = {v.ZnicitZdiVeMeste(), v.ZnicitZnackyVeMeste(), v.ZafixovatMesto(), v.ObnovitMesto(),
               v.VytvorNoveMesto()};
    // Three palette marks on the field the robot has just reached, which the loop then picks up
    // one per ZVEDNI.
    for (int i = 0; i < 3; ++i) v.UpravPaletou(UpravaPalety::PolozZnacku);
  };
  Napis("T");
  EXPECT_EQ(prijato, std::vector<bool>(5, false));
  EXPECT_TRUE(Texty().empty());
  // The wall is still there, so the refused command changed nothing, and the robot took its one
  // step to column 2.
  EXPECT_EQ(v.Mesto().Kod(5, 5), Zed);
  EXPECT_EQ(v.Mesto().X(), 2);
  // KROK, then three ZVEDNI for the three marks put during the run.
  EXPECT_EQ(prodlevy, 4);
  EXPECT_EQ(v.Mesto().KodVokina(), Prazdne);
  // After the run the commands act again.
  EXPECT_TRUE(v.ZnicitZdiVeMeste());
  EXPECT_EQ(v.Mesto().Kod(5, 5), Prazdne);
}

}  // namespace
}  // namespace testy
}  // namespace vokin
