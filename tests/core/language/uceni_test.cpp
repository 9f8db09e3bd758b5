// Teaching, through the command line as the pupil types.
#include <gtest/gtest.h>

#include "zpravy.h"
#include "jazyk_svet.h"

namespace vokin::testy {
namespace {

using Radky = std::vector<std::string>;

// Fixture for teaching tests: memory and the list are read back as UTF-8 lines, and the mode comes
// from the language object under test.
class Uceni : public JazykSvet {
 protected:
  // The last n lines of memory.
  Radky Konec(size_t n) const {
    const Radky p = PametUtf8();
    return Radky(p.end() - static_cast<long>(std::min(n, p.size())), p.end());
  }
  // The expected values below show the mode: 0 outside teaching, 2 inside a definition, and 2 more
  // for each open block.
  int16_t Rezim() const { return v.Rezim(); }
};

TEST_F(Uceni, ExampleProgramGivesExactlyTheExampleMemory) {
  NaucPriklad();
  EXPECT_EQ(PametUtf8(), PametPrikladu);
  EXPECT_EQ(SeznamUtf8(), SeznamPrikladu);
  EXPECT_TRUE(Texty().empty());
  EXPECT_EQ(Rezim(), 0);
  EXPECT_TRUE(v.UlozitPovoleno());
  // Teaching began and ended twelve times.
  EXPECT_EQ(hostitel.zmenRezimu, 24);
}

// The earlier CELEM VZAD definition fills memory indexes 0 to 5 ("" up to its KONEC), so the head
// of ? KROK lands at index 6.
TEST_F(Uceni, WorkedExampleStepByStep) {
  Napis({"POCHOP CELEM VZAD", "VLEVO VBOK", "VLEVO VBOK", "KONEC"});
  const struct {
    const char* napsano;
    const char* ulozeno;
    int rezim;
  } kroky[] = {
      {"POCHOP ? KROK", "? KROK", 2}, {"KDYZ NENI ZED", "  KDYZ NENI ZED", 4}, {"KROK", "    KROK", 4},
      {"KONEC", "  KONEC JINAK", 4},  {"CELEM VZAD", "    CELEM VZAD", 4},     {"KONEC", "  KONEC", 2},
      {"KONEC", "KONEC", 0},
  };
  // Each typed KONEC is stored according to the open block. The first KONEC after KDYZ becomes
  // KONEC JINAK and the mode stays 4. The next one closes the KDYZ, and the last one ends the
  // definition. Indentation grows by two spaces per open block.
  for (const auto& k : kroky) {
    Napis(k.napsano);
    EXPECT_EQ(PametUtf8().back(), k.ulozeno) << k.napsano;
    EXPECT_EQ(Rezim(), k.rezim) << k.napsano;
  }
  EXPECT_EQ(v.Pamet().NajdiHlavicku("? KROK"), 6);
  EXPECT_TRUE(Texty().empty());
}

TEST_F(Uceni, ClosingLinesFollowTheOpenBlockNotTheWordTyped) {
  // An empty typed line acts like KONEC; it ends the KDYZ's first branch as KONEC JINAK.
  Napis({"POCHOP A", "KDYZ JE ZED", ""});
  EXPECT_EQ(Konec(1), Radky{"  KONEC JINAK"});
  // Inside a repeat, a typed KONEC JINAK is stored as a plain KONEC.
  Napis({"OPAKUJ 3", "KROK", "KONEC JINAK"});
  EXPECT_EQ(Konec(1), Radky{"    KONEC"});
  EXPECT_EQ(Rezim(), 4);
  Napis({"KONEC JINAK", ""});
  EXPECT_EQ(Konec(2), (Radky{"  KONEC", "KONEC"}));
  EXPECT_EQ(Rezim(), 0);
  EXPECT_EQ(SeznamUtf8().back(), "A");
}

TEST_F(Uceni, RepeatCounts) {
  Napis("POCHOP A");
  const size_t pred = PametUtf8().size();
  // Each refused count reports Kolikrat as an error and leaves memory and the mode as they were.
  for (const char* spatny : {"OPAKUJ 0", "OPAKUJ 05", "OPAKUJ 5X", "OPAKUJ -5", "OPAKUJ X"}) {
    Napis(spatny);
    EXPECT_EQ(PametUtf8().size(), pred) << spatny;
    EXPECT_EQ(Rezim(), 2) << spatny;
  }
  EXPECT_EQ(Texty(), Radky(5, zpravy::Kolikrat));
  for (const auto& z : hostitel.zpravy) EXPECT_EQ(z.druh, DruhZpravy::Chyba);

  // Only two digits are kept: OPAKUJ 123 is stored as OPAKUJ 12. A typed count never opens the
  // count dialog.
  Napis("OPAKUJ 123");
  EXPECT_EQ(Konec(1), Radky{"  OPAKUJ 12"});
  Napis("OPAKUJ 99");
  EXPECT_EQ(Konec(1), Radky{"    OPAKUJ 99"});
  EXPECT_EQ(Rezim(), 6);
  EXPECT_EQ(hostitel.dialoguPoctu, 0);
}

TEST_F(Uceni, BareKeywordsAreCompletedByTheDialogs) {
  hostitel.pocet = 9;
  // A bare keyword asks the host for what is missing; here the count dialog returns 9.
  Napis({"POCHOP A", "OP."});
  EXPECT_EQ(hostitel.dialoguPoctu, 1);
  EXPECT_EQ(Konec(1), Radky{"  OPAKUJ 9"});
  EXPECT_EQ(Rezim(), 4);

  hostitel.podminka = "NENI ZNACKA";
  Napis("DOKUD");
  EXPECT_EQ(Konec(1), Radky{"    DOKUD NENI ZNACKA"});
  hostitel.podminka = "JE SEVER";
  Napis("KDYZ");
  EXPECT_EQ(Konec(1), Radky{"      KDYZ JE SEVER"});
  EXPECT_EQ(hostitel.popisky, (Radky{"DOKUD:", "KDYZ:"}));
  EXPECT_EQ(Rezim(), 8);
  EXPECT_TRUE(Texty().empty());
}

TEST_F(Uceni, UnknownConditionsAndLinesAreRefused) {
  Napis("POCHOP A");
  // Conditions are matched exactly, so lowercase "je zed" is refused; a nested POCHOP is refused
  // as unknown while teaching.
  Napis({"DOKUD JE", "KDYZ je zed", "DOKUD NENI", "POCHOP B", "NEZNAMY", "KONEC JINAKX"});
  EXPECT_EQ(Texty(), (Radky{zpravy::NerozumimPodmince, zpravy::NerozumimPodmince, zpravy::NerozumimPodmince,
                            zpravy::NeznamyPriUceni, zpravy::NeznamyPriUceni, zpravy::NeznamyPriUceni}));
  EXPECT_EQ(PametUtf8(), (Radky{"", "A"}));
  EXPECT_EQ(Rezim(), 2);
  // The command being taught may call itself; a built-in is only stored.
  Napis({"A", "KROK"});
  EXPECT_EQ(Konec(2), (Radky{"  A", "  KROK"}));
  EXPECT_EQ(v.Mesto().X(), 1);
}

TEST_F(Uceni, ChybaRightAfterPochopAbandonsTheDefinition) {
  // Saving stays disabled while a definition is open.
  Napis({"POCHOP CELEM VZAD", "VLEVO VBOK", "VLEVO VBOK", "KONEC", "POCHOP X"});
  EXPECT_FALSE(v.UlozitPovoleno());
  // CHYBA with only the head typed drops the whole new definition and ends teaching, leaving the
  // earlier definition untouched.
  Napis("CHYBA");
  EXPECT_EQ(PametUtf8(), (Radky{"", "CELEM VZAD", "  VLEVO VBOK", "  VLEVO VBOK", "KONEC"}));
  EXPECT_EQ(SeznamUtf8().back(), "CELEM VZAD");
  EXPECT_EQ(Rezim(), 0);
  EXPECT_TRUE(v.UlozitPovoleno());
  EXPECT_TRUE(Texty().empty());
}

TEST_F(Uceni, ChybaTakesBackLineByLine) {
  Napis({"POCHOP A", "KROK", "OPAKUJ 2", "KDYZ JE ZED", "POLOZ", "KONEC", "ZVEDNI", "KONEC"});
  ASSERT_EQ(Konec(1), Radky{"    KONEC"});
  ASSERT_EQ(Rezim(), 4);
  const struct {
    Radky posledni;
    int rezim;
  } zpet[] = {
      {{"    KONEC JINAK", "      ZVEDNI"}, 6},  // the closing KONEC of the KDYZ
      {{"      POLOZ", "    KONEC JINAK"}, 6},   // ZVEDNI
      {{"    KDYZ JE ZED", "      POLOZ"}, 6},   // KONEC JINAK: back into the first branch
      {{"  OPAKUJ 2", "    KDYZ JE ZED"}, 6},    // POLOZ
      {{"  KROK", "  OPAKUJ 2"}, 4},             // the KDYZ
      {{"A", "  KROK"}, 2},                      // the OPAKUJ
      {{"", "A"}, 2},                            // KROK: the head line is last
      {{}, 0},                                   // the definition itself
  };
  // Each CHYBA removes the newest line and reopens whatever block that line had closed, so the
  // mode rises again; the last one removes the definition and its name.
  for (const auto& z : zpet) {
    Napis("CHYBA");
    EXPECT_EQ(Konec(2), z.posledni);
    EXPECT_EQ(Rezim(), z.rezim);
  }
  EXPECT_EQ(SeznamUtf8().size(), 4u);
  EXPECT_EQ(Konec(9), Radky{});
}

TEST_F(Uceni, LineAfterChybaLandsWhereTheTakenBackLineStood) {
  // After CHYBA takes back the KONEC JINAK, POLOZ joins the first branch, and the next KONEC is
  // stored as KONEC JINAK again.
  Napis({"POCHOP A", "KDYZ JE ZED", "KROK", "KONEC", "CHYBA", "POLOZ", "KONEC", "KONEC", "KONEC"});
  EXPECT_EQ(PametUtf8(),
            (Radky{"", "A", "  KDYZ JE ZED", "    KROK", "    POLOZ", "  KONEC JINAK", "  KONEC", "KONEC"}));
}

TEST_F(Uceni, ChybaInImmediateModeDeletesTheNewestCommandAfterAsking) {
  NaucPriklad();
  hostitel.odpovedAno = false;
  // With the answer No, nothing changes.
  Napis("CH.");
  ASSERT_EQ(hostitel.zpravy.size(), 1u);
  EXPECT_EQ(hostitel.zpravy[0].druh, DruhZpravy::Varovani);
  EXPECT_EQ(hostitel.zpravy[0].tlacitka, Tlacitka::AnoNe);
  EXPECT_EQ(hostitel.zpravy[0].text, "Opravdu chcete zrušit příkaz PRENES ?");
  EXPECT_EQ(PametUtf8(), PametPrikladu);
  EXPECT_EQ(SeznamUtf8(), SeznamPrikladu);

  hostitel.odpovedAno = true;
  // Yes deletes PRENES, the newest command, together with its ten memory lines.
  Napis("CHYBA");
  EXPECT_EQ(PametUtf8(), Radky(PametPrikladu.begin(), PametPrikladu.end() - 10));
  EXPECT_EQ(SeznamUtf8(), Radky(SeznamPrikladu.begin(), SeznamPrikladu.end() - 1));

  // Down to the built-ins, which cannot be deleted.
  for (int i = 0; i < 11; ++i) Napis("CHYBA");
  EXPECT_TRUE(v.Pamet().Radky().empty());
  hostitel.zpravy.clear();
  // Only the built-ins remain; deleting one is refused with an OK-only warning.
  Napis("CHYBA");
  ASSERT_EQ(hostitel.zpravy.size(), 1u);
  EXPECT_EQ(hostitel.zpravy[0].druh, DruhZpravy::Varovani);
  EXPECT_EQ(hostitel.zpravy[0].tlacitka, Tlacitka::Ok);
  EXPECT_EQ(hostitel.zpravy[0].text, "Nemohu zrušit ZVEDNI !");
  EXPECT_EQ(SeznamUtf8().size(), 4u);
}

TEST_F(Uceni, DeletingFromDamagedMemoryRemovesOnlyItsOwnLines) {
  // A definition without its separator right after another one.
  Nahrad({"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", "A", "B"},
         {"", "A", "  KROK", "KONEC", "B", "  POLOZ", "KONEC"});
  // B's head follows A's KONEC without a separator line, and only B's three lines go.
  Napis("CHYBA");
  EXPECT_EQ(PametUtf8(), (Radky{"", "A", "  KROK", "KONEC"}));
  // A definition at index 0, without a closing line, followed by another head.
  Nahrad({"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", "B", "A"}, {"A", "  KROK", "B", "KONEC"});
  // A lacks both its separator and its closing line; its lines up to B's head are removed.
  Napis("CHYBA");
  EXPECT_EQ(PametUtf8(), (Radky{"B", "KONEC"}));
  // A name without a head line only leaves the list.
  Nahrad({"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", "C"}, {"", "D", "KONEC"});
  // C has no head line, so memory stays as it was.
  Napis("CHYBA");
  EXPECT_EQ(PametUtf8(), (Radky{"", "D", "KONEC"}));
  EXPECT_EQ(SeznamUtf8().size(), 4u);
}

// No run could go deeper than the executor's stacks: 1000 repeats, 2000
// blocks in all. Teaching refuses the block that would go further, before any
// dialog, and memory and mode stay as they were.
TEST_F(Uceni, NestingBeyondWhatARunCanReachIsRefused) {
  Napis("POCHOP HLUBOKO");
  for (int i = 0; i < 1000; ++i) Napis("OPAKUJ 2");
  ASSERT_TRUE(Texty().empty());
  const auto pamet = v.Pamet().Radky();
  const int16_t rezim = v.Rezim();
  // The 1001st repeat is refused both with a count and bare, before any count dialog opens.
  for (const char* radek : {"OPAKUJ 2", "OPAKUJ"}) {
    Napis(radek);
    EXPECT_EQ(Texty().back(), zpravy::PrilisOpakovani);
  }
  EXPECT_EQ(hostitel.dialoguPoctu, 0);
  EXPECT_EQ(v.Pamet().Radky(), pamet);
  EXPECT_EQ(v.Rezim(), rezim);

  hostitel.zpravy.clear();
  for (int i = 0; i < 1000; ++i) Napis("DOKUD JE ZED");
  ASSERT_TRUE(Texty().empty());
  // With 2000 blocks open, each kind is refused; OPAKUJ gets the block message even though the
  // repeat limit is also reached, and no condition dialog opens.
  for (const char* radek : {"KDYZ JE ZED", "DOKUD", "OPAKUJ 3"}) {
    Napis(radek);
    EXPECT_EQ(Texty().back(), zpravy::PrilisBloku);
  }
  EXPECT_EQ(hostitel.popisky.size(), 0u);
  // Closing a block makes room again; a call inside is no block.
  Napis("KROK");
  Napis("KONEC");
  Napis("KDYZ JE ZED");
  EXPECT_EQ(Texty().size(), 3u);
  EXPECT_EQ(v.Rezim(), 2 + 2 * 2000);
}

}  // namespace
}  // namespace vokin::testy
