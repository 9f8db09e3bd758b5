// The command line in immediate mode, and the switch into teaching.
#include <gtest/gtest.h>

#include "zpravy.h"
#include "jazyk_svet.h"

namespace vokin::testy {
namespace {

using Radky = std::vector<std::string>;

using Dispecer = JazykSvet;

// Each refused line gives exactly one Chyba message with an Ok button, adds no memory lines, keeps
// only the four built-ins in the list, and stays in mode 0.
TEST_F(Dispecer, RefusedLinesLeaveEverythingAsItWas) {
  const struct {
    const char* napsano;
    std::string zprava;
  } pripady[] = {
      {"POCHOP", zpravy::NevimCo},
      {"POCHOP    ", zpravy::NevimCo},
      {"POC.", zpravy::NevimCo},
      {"POCHOP KROK", zpravy::JmenoExistuje},
      {"POCHOP KONEC", zpravy::NevhodneJmeno},
      {"POCHOP KONEC JINAK", zpravy::NevhodneJmeno},
      {"POCHOP DOKUD X", zpravy::NevhodneJmeno},
      {"POCHOP A.B", zpravy::NevhodneJmeno},
      {"POCHOP AB.", zpravy::NevhodneJmeno},
      {"NEZNAMY", zpravy::NeznamyPrikaz},
      {"KONEC", zpravy::NeznamyPrikaz},
      {"OPAKUJ 3", zpravy::NeznamyPrikaz},
      {"krok", zpravy::NeznamyPrikaz},
  };
  for (const auto& p : pripady) {
    hostitel.zpravy.clear();
    Napis(p.napsano);
    ASSERT_EQ(hostitel.zpravy.size(), 1u) << p.napsano;
    EXPECT_EQ(hostitel.zpravy[0].text, p.zprava) << p.napsano;
    EXPECT_EQ(hostitel.zpravy[0].druh, DruhZpravy::Chyba);
    EXPECT_EQ(hostitel.zpravy[0].tlacitka, Tlacitka::Ok);
    EXPECT_TRUE(v.Pamet().Radky().empty()) << p.napsano;
    EXPECT_EQ(v.Pamet().Seznam().size(), 4u) << p.napsano;
    EXPECT_EQ(v.Rezim(), 0) << p.napsano;
  }
}

TEST_F(Dispecer, EmptyLineDoesNothing) {
  // An empty line and a line of spaces show nothing and do not move the robot from X 1.
  Napis({"", "    "});
  EXPECT_TRUE(Texty().empty());
  EXPECT_EQ(v.Mesto().X(), 1);
}

TEST_F(Dispecer, PochopStartsTeaching) {
  hostitel.zmenRezimu = 0;
  // Extra spaces collapse: the header is stored as "2 KROKY" after an empty memory line.
  Napis("POCHOP   2   KROKY ");
  EXPECT_TRUE(Texty().empty());
  EXPECT_EQ(v.Rezim(), 2);
  EXPECT_TRUE(v.Uci());
  // Saving is disabled while teaching, and the host hears one mode change.
  EXPECT_FALSE(v.UlozitPovoleno());
  EXPECT_EQ(hostitel.zmenRezimu, 1);
  EXPECT_EQ(PametUtf8(), (Radky{"", "2 KROKY"}));
  EXPECT_EQ(SeznamUtf8().back(), "2 KROKY");

  // While teaching a built-in is stored, not done.
  Napis("KROK");
  EXPECT_EQ(v.Mesto().X(), 1);
  // Stored with a two-space indent.
  EXPECT_EQ(PametUtf8().back(), "  KROK");
  Napis("KONEC");
  // KONEC ends teaching, enables saving again and makes the second mode change.
  EXPECT_TRUE(v.UlozitPovoleno());
  EXPECT_EQ(hostitel.zmenRezimu, 2);
}

TEST_F(Dispecer, BuiltInsActAtOnceWithoutARun) {
  Napis("KROK");
  EXPECT_EQ(v.Mesto().X(), 2);
  Napis("V.");
  EXPECT_EQ(v.Mesto().Smer(), Sever);
  Napis({"POLOZ", "POLOZ", "ZVEDNI"});
  EXPECT_EQ(v.Mesto().KodVokina(), '1');
  // Built-ins need no prepared run and cause no delay.
  EXPECT_EQ(hostitel.prodlev, 0);
  EXPECT_EQ(hostitel.pripravBehu, 0);
  EXPECT_TRUE(Texty().empty());
}

TEST_F(Dispecer, ChybaFlagIsClearedBeforeEveryLine) {
  Nahraj(MestoZRadku({
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "v.........",
  }));
  // From the loaded city, KROK runs into a wall, which sets Chyba and shows NarazDoZdi.
  Napis("KROK");
  EXPECT_TRUE(v.Ridici().Chyba);
  EXPECT_EQ(Texty(), Radky{zpravy::NarazDoZdi});
  Napis("VLEVO VBOK");
  // The next line starts with Chyba cleared.
  EXPECT_FALSE(v.Ridici().Chyba);
}

TEST_F(Dispecer, LearnedCommandRunsThroughTheExecutor) {
  Napis({"POCHOP 2 KROKY", "KROK", "KROK", "KONEC", "2 KROKY"});
  EXPECT_EQ(v.Mesto().X(), 3);
  // One delay per KROK in the body gives two, inside a single prepared and ended run.
  EXPECT_EQ(hostitel.prodlev, 2);
  EXPECT_EQ(hostitel.pripravBehu, 1);
  EXPECT_EQ(hostitel.ukonceniBehu, 1);
}

// Only a project file can list such a name; the line both runs it and
// starts teaching.
TEST_F(Dispecer, KnownCommandNamedPochopRunsAndThenTeaches) {
  // The list holds a learned command literally named "POCHOP X", whose body is KROK.
  Nahrad({"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", "POCHOP X"}, {"", "POCHOP X", "  KROK", "KONEC"});
  Napis("POCHOP X");
  // The line first runs that command (X becomes 2), then starts teaching X in mode 2, with X added
  // to the list.
  EXPECT_EQ(v.Mesto().X(), 2);
  EXPECT_EQ(v.Rezim(), 2);
  EXPECT_EQ(v.Pamet().Seznam().back(), "X");
  EXPECT_TRUE(hostitel.zpravy.empty());
}

TEST_F(Dispecer, NewProjectEndsTeaching) {
  Napis({"POCHOP A", "KROK"});
  hostitel.zmenRezimu = 0;
  // A new project started in the middle of teaching returns to mode 0, enables saving and clears
  // the memory.
  v.VytvorNovyProjekt(false);
  EXPECT_EQ(v.Rezim(), 0);
  EXPECT_TRUE(v.UlozitPovoleno());
  EXPECT_EQ(hostitel.zmenRezimu, 1);
  EXPECT_TRUE(v.Pamet().Radky().empty());
  Napis("KROK");
  // KROK now acts at once instead of being stored.
  EXPECT_EQ(v.Mesto().X(), 2);
}

}  // namespace
}  // namespace vokin::testy
