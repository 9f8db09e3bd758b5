// Reading SBIRKA.TXT: the tasks of a sound collection, and damaged ones that
// are refused with the line, never read past their end.
#include "tasks/sbirka.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1250.h"

namespace vokin {
namespace {

// Each line is passed through ZUtf8 and followed by konec, so the last line also ends with a line
// end unless the caller appends text; the default is CR LF, and passing "\n" gives lone line
// feeds.
std::string Radky(std::initializer_list<std::string> radky, const char* konec = "\r\n") {
  std::string s;
  for (const auto& r : radky) s += ZUtf8(r) + konec;
  return s;
}

TEST(Sbirka, ThreeTasksInFileOrderAndNothingAfterTheEnd) {
  // The line before the first "+++" is a preamble and is skipped, the "poznámka" line after the
  // solution line sits in the gap and is ignored, and the "+++" then "***" pair ends the reading,
  // so "Za koncem" never becomes a task.
  const std::string data = Radky({
      "Sbírka pro 5. třídu",  // preamble
      "+++",
      "První kroky",
      "Dojdi ke zdi.",
      "",
      "Příkaz: KE ZDI",
      "~u1\\mesto.mes",
      "~u1\\reseni.vok",
      "poznámka pro učitele",  // gap
      "+++",
      "Bez města",
      "Jen text.",
      "~",
      "~",
      "+++",
      "Jen město",
      "~u3.mes",
      "x",
      "+++",
      "***",
      "+++",
      "Za koncem",
      "~nikdy.mes",
      "~nikdy.vok",
  });
  std::vector<Uloha> ulohy;
  // CtiSbirku returns no message when the collection is sound and fills ulohy with one entry per
  // task.
  ASSERT_EQ(CtiSbirku(data, ulohy), std::nullopt);
  ASSERT_EQ(ulohy.size(), 3u);

  EXPECT_EQ(DoUtf8(ulohy[0].nazev), "První kroky");
  // The empty description line is kept.
  ASSERT_EQ(ulohy[0].zadani.size(), 3u);
  EXPECT_EQ(DoUtf8(ulohy[0].zadani[0]), "Dojdi ke zdi.");
  EXPECT_EQ(ulohy[0].zadani[1], "");
  // Only the leading "~" is dropped; the backslash separator is kept as written.
  EXPECT_EQ(ulohy[0].souborMesta, "u1\\mesto.mes");
  EXPECT_EQ(ulohy[0].souborReseni, "u1\\reseni.vok");

  // A lone "~" and a one-character solution line name no file.
  EXPECT_EQ(ulohy[1].zadani, std::vector<Text>{"Jen text."});
  EXPECT_EQ(ulohy[1].souborMesta, "");
  EXPECT_EQ(ulohy[1].souborReseni, "");
  // Task three has "~u3.mes" right after its title, so its description is empty, and its solution
  // line "x" loses its single character and names no file.
  EXPECT_TRUE(ulohy[2].zadani.empty());
  EXPECT_EQ(ulohy[2].souborMesta, "u3.mes");
  EXPECT_EQ(ulohy[2].souborReseni, "");
}

TEST(Sbirka, SolutionLineDropsItsFirstCharacterWhateverItIs) {
  std::vector<Uloha> ulohy;
  // The solution line need not start with "~": "Xreseni.vok" loses its "X" all the same.
  ASSERT_EQ(CtiSbirku(Radky({"+++", "A", "~m.mes", "Xreseni.vok", "+++", "***"}), ulohy), std::nullopt);
  EXPECT_EQ(ulohy.at(0).souborReseni, "reseni.vok");
}

// A "~" line in the gap names the project the task starts from; only the
// first counts, and a lone "~" names none.
TEST(Sbirka, FirstTildeLineInTheGapNamesTheStartingProject) {
  // Each case gives the lines placed in task A's gap, between its solution line and the "+++" of
  // task B, with the starting project expected from them.
  const struct {
    std::initializer_list<std::string> mezera;
    Text projekt;
  } pripady[] = {
      {{}, ""},
      {{"poznámka"}, ""},
      {{"", "~ulohy\\03.vok"}, "ulohy\\03.vok"},
      {{"~a.vok", "~b.vok"}, "a.vok"},
      {{"~", "~b.vok"}, ""},
  };
  for (const auto& p : pripady) {
    std::string data = Radky({"+++", "A", "popis", "~m.mes", "~r.vok"});
    data += Radky(p.mezera) + Radky({"+++", "B", "~", "~", "+++", "***"});
    std::vector<Uloha> ulohy;
    ASSERT_EQ(CtiSbirku(data, ulohy), std::nullopt) << data;
    ASSERT_EQ(ulohy.size(), 2u);
    EXPECT_EQ(ulohy[0].souborReseni, "r.vok");
    EXPECT_EQ(ulohy[0].souborProjektu, p.projekt) << data;
    // Task B's gap is empty, so it never inherits A's starting project.
    EXPECT_EQ(ulohy[1].souborProjektu, "");
  }
}

TEST(Sbirka, LoneLineFeedsAndAMissingLastLineEndAreRead) {
  std::vector<Uloha> ulohy;
  // Lone "\n" line ends are read, and the final "***" has no line end at all.
  ASSERT_EQ(CtiSbirku(Radky({"+++", "A", "popis", "~m.mes", "~r.vok", "+++"}, "\n") + "***", ulohy), std::nullopt);
  ASSERT_EQ(ulohy.size(), 1u);
  EXPECT_EQ(ulohy[0].souborReseni, "r.vok");
}

TEST(Sbirka, EmptyCollectionHasNoTasks) {
  // The vector starts with one entry, so the check shows that a sound but empty collection
  // replaces what the caller had instead of appending to it.
  std::vector<Uloha> ulohy{Uloha{}};
  ASSERT_EQ(CtiSbirku(Radky({"jen úvod", "+++", "***"}), ulohy), std::nullopt);
  EXPECT_TRUE(ulohy.empty());
}

TEST(Sbirka, DamagedCollectionsAreRefusedWithTheLine) {
  struct Pripad {
    const char* nazev;
    std::string data;
    std::string zprava;
  };
  const std::string konec = "chybí konec sbírky (řádek „+++“ a za ním řádek „***“).";
  const std::vector<Pripad> pripady = {
      {"empty file", "", "řádek 1: " + konec},
      {"no task start", Radky({"úvod", "***"}), "řádek 3: " + konec},
      {"ends after +++", Radky({"+++"}), "řádek 2: " + konec},
      {"no end marker", Radky({"+++", "A", "~m", "~r"}), "řádek 5: " + konec},
      {"gap runs to the end", Radky({"+++", "A", "~m", "~r", "poznámka"}), "řádek 6: " + konec},
      {"+++ never followed by ***", Radky({"+++", "A", "~m", "~r", "+++"}), "řádek 6: " + konec},
      {"no ~ line", Radky({"+++", "Úloha A", "popis", "popis"}),
       "řádek 2: úloha „Úloha A“ nemá řádek začínající „~“ se jménem souboru města."},
      {"no ~ line before the next task", Radky({"+++", "A", "popis", "+++", "B", "~m", "~r", "+++", "***"}),
       "řádek 2: úloha „A“ nemá řádek začínající „~“ se jménem souboru města."},
      {"nothing after ~", Radky({"+++", "A", "~m"}),
       "řádek 4: úloze „A“ chybí za řádkem „~“ řádek se jménem vzorového řešení."},
      {"next task right after ~", Radky({"+++", "A", "~m", "+++", "***"}),
       "řádek 4: úloze „A“ chybí za řádkem „~“ řádek se jménem vzorového řešení."},
  };
  for (const auto& p : pripady) {
    // The single "původní" entry checks that a refused collection leaves the caller's vector
    // untouched.
    std::vector<Uloha> ulohy{Uloha{ZUtf8("původní"), {}, {}, {}, {}}};
    const auto zprava = CtiSbirku(p.data, ulohy);
    ASSERT_TRUE(zprava.has_value()) << p.nazev;
    EXPECT_EQ(DoUtf8(*zprava), "Soubor je poškozen: " + p.zprava) << p.nazev;
    // A refused collection leaves what the caller had.
    ASSERT_EQ(ulohy.size(), 1u) << p.nazev;
    EXPECT_EQ(DoUtf8(ulohy[0].nazev), "původní") << p.nazev;
  }
}

TEST(Sbirka, NoCollectionMakesTheReaderLoop) {
  // Every prefix of a collection ends (the reader consumes a line each step);
  // only one that holds the end marker is taken.
  const std::string cela = Radky({"+++", "A", "a", "~m", "~r", "", "+++", "B", "~", "~", "+++", "***"});
  // The loop covers every prefix shorter than the whole text. "***" occurs only in the last line,
  // so a prefix is accepted exactly when it has been cut after "***", whether before or inside its
  // CR LF.
  for (size_t delka = 0; delka < cela.size(); ++delka) {
    const std::string cast = cela.substr(0, delka);
    std::vector<Uloha> ulohy;
    EXPECT_EQ(CtiSbirku(cast, ulohy).has_value(), cast.find("***") == std::string::npos) << delka;
  }
}

}  // namespace
}  // namespace vokin
