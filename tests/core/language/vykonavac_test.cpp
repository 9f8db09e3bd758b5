// Runs of learned commands: results in the city, the ways a run ends, pacing.
#include <gtest/gtest.h>

#include "jazyk_svet.h"
#include "zpravy.h"
#include "language/vykonavac.h"

namespace vokin::testy {
namespace {

using Radky = std::vector<std::string>;

const Radky Vestavene = {"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI"};

class Vykonavac : public JazykSvet {
 protected:
  void Ocekavej(int x, int y, int smer) {
    EXPECT_EQ(v.Mesto().X(), x);
    EXPECT_EQ(v.Mesto().Y(), y);
    EXPECT_EQ(v.Mesto().Smer(), smer);
  }
  // Memory as a loaded project could bring it: the built-ins and the names given.
  void NahradPamet(const Radky& jmena, const Radky& radky) {
    Radky seznam = Vestavene;
    seznam.insert(seznam.end(), jmena.begin(), jmena.end());
    Nahrad(seznam, radky);
  }
};

class VykonavacPrikladu : public Vykonavac {
 protected:
  VykonavacPrikladu() {
    NaucPriklad();
    hostitel.zpravy.clear();
  }
};

TEST_F(VykonavacPrikladu, DomuFromEveryFieldAndHeading) {
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      for (int smer = 1; smer <= 4; ++smer) {
        std::vector<std::string> radky(10, "..........");
        radky[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)] = SipkaSmeru(smer);
        Nahraj(MestoZRadku(radky));
        Napis("DOMU");
        ASSERT_TRUE(Texty().empty()) << x << "," << y << "," << smer;
        ASSERT_EQ(v.Mesto().X(), 1) << x << "," << y << "," << smer;
        ASSERT_EQ(v.Mesto().Y(), 10) << x << "," << y << "," << smer;
        ASSERT_EQ(v.Mesto().Smer(), Vychod) << x << "," << y << "," << smer;
      }
    }
  }
}

TEST_F(VykonavacPrikladu, ObloziPutsNineMarksOnEveryBorderField) {
  Napis("OBLOZIT");
  EXPECT_TRUE(Texty().empty());
  Ocekavej(1, 10, Vychod);
  int okraju = 0;
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      const bool okraj = x == 1 || x == 10 || y == 1 || y == 10;
      okraju += okraj;
      EXPECT_EQ(v.Mesto().Kod(x, y), okraj ? '9' : ' ') << x << "," << y;
    }
  }
  EXPECT_EQ(okraju, 36);
  // 324 marks, 36 steps, 4 turns, each paced.
  EXPECT_EQ(hostitel.prodlev, 364);
  EXPECT_EQ(hostitel.pripravBehu, 1);
  EXPECT_EQ(hostitel.ukonceniBehu, 1);
}

TEST_F(VykonavacPrikladu, PrenesCarriesTheMarksHome) {
  Nahraj(MestoZRadku(
      {
          "..........",
          "..........",
          "..........",
          ".....<....",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
      },
      '3'));
  Napis("PRENES");
  EXPECT_TRUE(Texty().empty());
  EXPECT_EQ(v.Mesto().Kod(6, 4), ' ');
  EXPECT_EQ(v.Mesto().Kod(1, 10), '3');
  Ocekavej(1, 10, Vychod);
}

TEST_F(VykonavacPrikladu, PiruetaOverflowsTheReturnStack) {
  Napis("PIRUETA");
  EXPECT_EQ(hostitel.prodlev, 2001);
  EXPECT_EQ(Texty(), Radky{zpravy::Preplneno});
  EXPECT_EQ(hostitel.zpravy[0].druh, DruhZpravy::Chyba);
  EXPECT_TRUE(v.Ridici().Chyba);
  EXPECT_EQ(v.Mesto().Smer(), 2001 % 4 + 1);
  EXPECT_EQ(hostitel.ukonceniBehu, 1);
  EXPECT_FALSE(v.Bezi());

  // The next run starts with empty stacks.
  hostitel.zpravy.clear();
  Napis("VPRAVO VBOK");
  EXPECT_TRUE(Texty().empty());
  EXPECT_FALSE(v.Ridici().Chyba);
  EXPECT_EQ(hostitel.prodlev, 2004);
}

TEST_F(VykonavacPrikladu, WallEndsTheRunAfterItsMessage) {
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
      "........>.",
  }));
  Napis("2 KROKY");
  EXPECT_EQ(Texty(), Radky{zpravy::NarazDoZdi});
  EXPECT_EQ(hostitel.prodlev, 2);  // the failed step is paced as well
  Ocekavej(10, 10, Vychod);
}

TEST_F(VykonavacPrikladu, KdyzTakesOneBranch) {
  Napis("? KROK");
  Ocekavej(2, 10, Vychod);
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
      ".........>",
  }));
  Napis("? KROK");
  Ocekavej(10, 10, Zapad);
  EXPECT_TRUE(Texty().empty());
}

// The lines processed when each action is paced and when the run ends: the
// KONEC after a loop body's last action counts as a line of its own, after
// that action, and a stop at that action leaves it uncounted.
TEST_F(Vykonavac, LinesAreCountedPerActionAsTheyRun) {
  struct Pripad {
    Radky telo;
    int zastavitPo;  // actions; 0 never
    std::vector<int64_t> priAkcich;
    int64_t celkem;
  };
  const std::vector<Pripad> pripady{
      // OPAKUJ(1) VLEVO(2) KONEC(3) VLEVO(4) KONEC(5) VLEVO(6) KONEC(7), closing line (8)
      {{"OPAKUJ 3", "  VLEVO VBOK", "KONEC"}, 0, {2, 4, 6}, 8},
      {{"OPAKUJ 3", "  VLEVO VBOK", "KONEC"}, 2, {2, 4}, 4},
      {{"OPAKUJ 2", "  OPAKUJ 2", "    VLEVO VBOK", "  KONEC", "KONEC"}, 0, {3, 5, 9, 11}, 14},
      // DOKUD(1) VLEVO(2) KONEC(3), DOKUD(4) ...: three turns from east face west.
      {{"DOKUD NENI ZAPAD", "  VLEVO VBOK", "KONEC"}, 0, {2, 5}, 8},
      {{"KDYZ JE VYCHOD", "  VLEVO VBOK", "KONEC", "VLEVO VBOK"}, 0, {2, 4}, 5},
  };
  for (const Pripad& p : pripady) {
    Radky radky{"", "TEST"};
    for (const std::string& r : p.telo) radky.push_back("  " + r);
    radky.push_back("KONEC");
    NahradPamet({"TEST"}, radky);
    Nahraj(MestoZRadku({"..........", "..........", "..........", "..........", "..........", "..........",
                        "..........", "..........", "..........", ">........."}));
    std::vector<int64_t> priAkcich;
    hostitel.priProdleve = [&] {
      priAkcich.push_back(v.PocetKroku());
      if (static_cast<int>(priAkcich.size()) == p.zastavitPo) v.Zastav();
    };
    Napis("TEST");
    EXPECT_EQ(priAkcich, p.priAkcich) << p.telo.front();
    EXPECT_EQ(v.PocetKroku(), p.celkem) << p.telo.front();
  }
}

TEST_F(Vykonavac, EmptyDefinitionEndsAtOnce) {
  Napis({"POCHOP NIC", "KONEC", "NIC"});
  EXPECT_EQ(v.PocetKroku(), 1);
  EXPECT_EQ(hostitel.prodlev, 0);
  EXPECT_EQ(hostitel.pripravBehu, 1);
  EXPECT_EQ(hostitel.ukonceniBehu, 1);
  EXPECT_TRUE(Texty().empty());
  Ocekavej(1, 10, Vychod);
}

TEST_F(Vykonavac, RepeatCountsNestAndSurviveCalls) {
  Napis({"POCHOP TRI", "OPAKUJ 3", "KROK", "KONEC", "KONEC", "TRI"});
  EXPECT_EQ(v.Mesto().X(), 4);

  hostitel.prodlev = 0;
  Napis({"POCHOP 36", "OPAKUJ 4", "OPAKUJ 9", "VLEVO VBOK", "KONEC", "KONEC", "KONEC", "36"});
  EXPECT_EQ(hostitel.prodlev, 36);

  // The callee's own OPAKUJ leaves the caller's count alone: 3 x 2 turns.
  hostitel.prodlev = 0;
  Napis({"POCHOP DVA", "OPAKUJ 2", "VLEVO VBOK", "KONEC", "KONEC"});
  Napis({"POCHOP SEST", "OPAKUJ 3", "DVA", "KONEC", "KONEC", "SEST"});
  EXPECT_EQ(hostitel.prodlev, 6);
  EXPECT_TRUE(Texty().empty());
}

TEST_F(Vykonavac, DokudTestsBeforeEveryPass) {
  Napis({"POCHOP KE ZDI", "DOKUD NENI ZED", "KROK", "KONEC", "KONEC", "VLEVO VBOK"});
  // Facing north from the bottom-left corner: nine steps, then the wall.
  Napis("KE ZDI");
  EXPECT_EQ(v.Mesto().Y(), 1);
  EXPECT_EQ(hostitel.prodlev, 9);
  Napis("KE ZDI");  // the wall is already ahead: the body never runs
  EXPECT_EQ(hostitel.prodlev, 9);
  EXPECT_TRUE(Texty().empty());
}

TEST_F(Vykonavac, KdyzWithEmptySecondBranchGoesOnAfterIt) {
  Napis({"POCHOP K", "KDYZ NENI ZED", "KROK", "KONEC", "KONEC", "VLEVO VBOK", "KONEC", "K"});
  Ocekavej(2, 10, Sever);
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
      ".........>",
  }));
  Napis("K");  // the wall is ahead: the empty second branch, then the turn
  Ocekavej(10, 10, Sever);
  EXPECT_TRUE(Texty().empty());
}

TEST_F(Vykonavac, KdyzClosedByKonecAlone) {
  NahradPamet({"K"}, {"", "K", "  KDYZ JE ZED", "    KROK", "  KONEC", "  VLEVO VBOK", "KONEC"});
  Napis("K");
  Ocekavej(1, 10, Sever);
}

TEST_F(Vykonavac, RepeatStackOverflow) {
  // Each level pushes a repeat entry and a call: the repeat stack fills first.
  Napis({"POCHOP R", "OPAKUJ 2", "R", "KONEC", "KONEC", "R"});
  EXPECT_EQ(Texty(), Radky{zpravy::Preplneno});
  EXPECT_TRUE(v.Ridici().Chyba);
  EXPECT_EQ(hostitel.ukonceniBehu, 1);
}

TEST_F(Vykonavac, LoopWithoutActionsIsEndedAsFrozen) {
  Napis({"POCHOP TOC", "DOKUD NENI ZED", "KONEC", "KONEC", "TOC"});
  EXPECT_EQ(Texty(), Radky{zpravy::Zamrzl});
  EXPECT_EQ(hostitel.zpravy[0].druh, DruhZpravy::Chyba);
  EXPECT_EQ(v.PocetKroku(), LimitRadkuBezAkce);
  EXPECT_EQ(hostitel.ukonceniBehu, 1);

  // Actions in between reset the count: this loop ends at the wall instead.
  hostitel.zpravy.clear();
  NahradPamet({"KE ZDI"}, {"", "KE ZDI", "  DOKUD NENI ZED", "    KROK", "  KONEC", "KONEC"});
  Napis("KE ZDI");
  EXPECT_TRUE(Texty().empty());
  EXPECT_EQ(v.Mesto().X(), 10);
}

TEST_F(Vykonavac, LoopWithoutActionsLetsTheWindowsAnswer) {
  // A loop without actions either reaches a turn of the windows (15 ms),
  // where the stop pressed ends it, or counts as frozen first: a fast machine
  // runs its million lines sooner. Either way it ends, and never both.
  Radky radky;
  for (int i = 0; i < 2000; ++i) radky.insert(radky.end(), {"", "X" + std::to_string(i), "KONEC"});
  radky.insert(radky.end(), {"", "NIC", "KONEC", "", "TOC", "  DOKUD NENI ZED", "    NIC", "  KONEC", "KONEC"});
  NahradPamet({"NIC", "TOC"}, radky);
  hostitel.priUdrzbe = [this] { v.Zastav(); };
  Napis("TOC");
  if (hostitel.udrzovani == 0) {
    EXPECT_EQ(Texty(), std::vector<std::string>{zpravy::Zamrzl});
    EXPECT_EQ(v.PocetKroku(), LimitRadkuBezAkce);
  } else {
    EXPECT_EQ(hostitel.udrzovani, 1);
    EXPECT_TRUE(Texty().empty());
    EXPECT_LT(v.PocetKroku(), LimitRadkuBezAkce);
  }
}

TEST_F(VykonavacPrikladu, StopDuringProdlevaEndsTheRunAfterThatAction) {
  hostitel.priProdleve = [this] {
    EXPECT_TRUE(v.Bezi());
    if (hostitel.prodlev == 5) v.Zastav();
  };
  Napis("PIRUETA");
  EXPECT_EQ(hostitel.prodlev, 5);
  EXPECT_TRUE(Texty().empty());
  EXPECT_EQ(v.Mesto().Smer(), 5 % 4 + 1);
  // The next run is not stopped by the old request.
  hostitel.priProdleve = nullptr;
  Napis("CELEM VZAD");
  EXPECT_EQ(hostitel.prodlev, 7);
}

TEST_F(VykonavacPrikladu, FastestModeIsReleasedAfterTheRun) {
  v.NastavRychlost(40);
  hostitel.priProdleve = [this] {
    if (!v.Ridici().Nejrychlejsi) v.NastavNejrychlejsi(true);
  };
  Napis("OBLOZIT");
  EXPECT_FALSE(v.Ridici().Nejrychlejsi);
  EXPECT_EQ(v.Ridici().Rychlost, 40);
  Ocekavej(1, 10, Vychod);
}

TEST_F(Vykonavac, DamagedMemoryEndsRunsSilently) {
  const struct {
    const char* popis;
    Radky radky;
    int otoceni;
  } pripady[] = {
      {"skip runs off the end", {"", "A", "  KDYZ JE ZED", "    KROK"}, 0},
      {"opener search runs off the start", {"A", "    VLEVO VBOK", "  KONEC", "  VLEVO VBOK"}, 1},
      {"count is not a number", {"", "A", "  VLEVO VBOK", "  OPAKUJ X", "    VLEVO VBOK", "  KONEC", "KONEC"}, 1},
      {"count with a sign", {"", "A", "  OPAKUJ +2", "    VLEVO VBOK", "  KONEC", "KONEC"}, 0},
      {"count too large to hold", {"", "A", "  OPAKUJ 99999999999", "    VLEVO VBOK", "  KONEC", "KONEC"}, 0},
      {"count 0 runs its body once", {"", "A", "  OPAKUJ 0", "    VLEVO VBOK", "  KONEC", "KONEC"}, 1},
      {"KONEC with an empty repeat stack goes on",
       {"", "A", "  KDYZ JE ZED", "  OPAKUJ 2", "    VLEVO VBOK", "  KONEC", "  VLEVO VBOK", "KONEC"},
       2},
      {"memory ends before the closing line", {"", "A", "  VLEVO VBOK"}, 1},
      {"unknown name", {"", "A", "  VLEVO VBOK", "  NIKDO", "  VLEVO VBOK", "KONEC"}, 1},
      {"known name without a head line", {"", "A", "  B", "  VLEVO VBOK", "KONEC"}, 0},
  };
  for (const auto& p : pripady) {
    NahradPamet({"A", "B"}, p.radky);
    Nahraj(MestoZRadku({"..........", "..........", "..........", "..........", "..........", "..........",
                        "..........", "..........", "..........", ">........."}));
    hostitel.prodlev = 0;
    hostitel.zpravy.clear();
    Napis("A");
    EXPECT_EQ(hostitel.prodlev, p.otoceni) << p.popis;
    EXPECT_TRUE(Texty().empty()) << p.popis;
    EXPECT_EQ(hostitel.ukonceniBehu, hostitel.pripravBehu) << p.popis;
  }
}

}  // namespace
}  // namespace vokin::testy
