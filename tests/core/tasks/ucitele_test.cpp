// The teachers' manifest: a task's cities on consecutive lines, optional
// targets, paths relative to the manifest, and a damaged manifest refused
// with its line.
#include "tasks/ucitele.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1250.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;

TEST(SeznamUcitele, AnExtraCityIsTheNextLineOfItsTask) {
  std::vector<UlohaUcitele> ulohy;
  // A BOM, comments, an empty line, CR LF and LF mixed, "\" separators, a
  // missing target (its tab kept or left out).
  const std::string obsah =
      "\xEF\xBB\xBF# úlohy\r\n"
      "07\tKE ZDI\tulohy\\a.mes\tr.vok\tulohy/a-cil.mes\r\n"
      "07\tKE ZDI\tulohy/b.mes\tr.vok\t\n"
      "\r\n"
      "08\tNAJDI ZNAČKU\t/abs/c.mes\ts.vok\n";
  // A falsy result means no error; "/ucitel" is the folder that relative paths are joined to.
  ASSERT_FALSE(CtiUlohyUcitele(obsah, "/ucitel", ulohy));
  ASSERT_EQ(ulohy.size(), 2u);
  EXPECT_EQ(ulohy[0].cislo, "07");
  EXPECT_EQ(ulohy[0].prikaz, "KE ZDI");
  EXPECT_EQ(ulohy[0].reseni, fs::path("/ucitel/r.vok"));
  ASSERT_EQ(ulohy[0].mesta.size(), 2u);
  // "ulohy\\a.mes" comes out as "/ucitel/ulohy/a.mes", so backslashes are read as path separators.
  EXPECT_EQ(ulohy[0].mesta[0].mesto, fs::path("/ucitel/ulohy/a.mes"));
  EXPECT_EQ(ulohy[0].mesta[0].cil, fs::path("/ucitel/ulohy/a-cil.mes"));
  EXPECT_EQ(ulohy[0].mesta[0].radek, 2);
  EXPECT_EQ(ulohy[0].mesta[1].cil, std::nullopt);
  EXPECT_EQ(ulohy[0].mesta[1].radek, 3);
  // An absolute path is kept as it stands rather than joined to the manifest's folder.
  EXPECT_EQ(ulohy[1].mesta[0].mesto, fs::path("/abs/c.mes"));
  EXPECT_EQ(ulohy[1].mesta[0].cil, std::nullopt);

  // By number (7 finds 07) or by the command as typed (letter case as
  // typing makes it, Czech letters included).
  for (const char* hledana : {"07", "7", "ke zdi", "KE ZDI"})
    EXPECT_EQ(NajdiUlohu(ulohy, hledana), &ulohy[0]) << hledana;
  for (const char* hledana : {"8", "najdi značku"}) EXPECT_EQ(NajdiUlohu(ulohy, hledana), &ulohy[1]) << hledana;
  // A number matches nothing when no task has it ("9"); a command matches only as a whole ("KE");
  // an empty query matches nothing; and "07 " is not trimmed.
  for (const char* hledana : {"9", "KE", "", "07 "}) EXPECT_EQ(NajdiUlohu(ulohy, hledana), nullptr) << hledana;
}

TEST(SeznamUcitele, AManifestInWindows1250Reads) {
  std::vector<UlohaUcitele> ulohy;
  // The manifest text is passed through ZUtf8 here, so "ŽLUŤ" and "město" in the checks show the
  // reader takes the manifest in that encoding.
  ASSERT_FALSE(CtiUlohyUcitele(ZUtf8("1\tŽLUŤ\tměsto.mes\tr.vok\tc.mes\r\n"), "u", ulohy));
  EXPECT_EQ(ulohy.at(0).prikaz, "ŽLUŤ");
  EXPECT_EQ(ulohy.at(0).mesta.at(0).mesto, fs::path("u/město.mes"));
}

TEST(SeznamUcitele, ADamagedManifestNamesItsLineAndChangesNothing) {
  const struct {
    const char* obsah;
    // Column counts are reported as found, 3 or 6 against the 5 required. A row may leave out the
    // target or the solution but not both. A command holding "\x01" cannot be typed. A repeated
    // number must keep its command and solution and must follow its task's previous line directly.
    const char* zprava;
  } pripady[] = {
      {"1\tA\tm.mes\n",
       "řádek 1: má 3 sloupců oddělených tabulátorem, má mít 5 (číslo, příkaz, město, řešení, cíl)."},
      {"# x\n1\tA\tm.mes\tr.vok\tc.mes\tnavic\n",
       "řádek 2: má 6 sloupců oddělených tabulátorem, má mít 5 (číslo, příkaz, město, řešení, cíl)."},
      {"1\t\tm.mes\tr.vok\tc.mes\n", "řádek 1: chybí číslo, příkaz nebo město úlohy."},
      {"1\tA\t\tr.vok\tc.mes\n", "řádek 1: chybí číslo, příkaz nebo město úlohy."},
      {"1\tA\tm.mes\t\t\n", "řádek 1: chybí cílové město i vzorové řešení, které by ho vytvořilo."},
      {"1\tA\x01\tm.mes\tr.vok\tc.mes\n", "řádek 1: příkaz nejde napsat."},
      {"1\tA\tm.mes\tr.vok\tc.mes\n1\tB\tn.mes\tr.vok\td.mes\n",
       "řádek 2: další město úlohy 1 má jiný příkaz nebo jiné vzorové řešení."},
      {"1\tA\tm.mes\tr.vok\tc.mes\n1\tA\tn.mes\ts.vok\td.mes\n",
       "řádek 2: další město úlohy 1 má jiný příkaz nebo jiné vzorové řešení."},
      {"1\tA\tm.mes\tr.vok\tc.mes\n2\tB\tm.mes\tr.vok\tc.mes\n1\tA\tn.mes\tr.vok\td.mes\n",
       "řádek 3: úloha 1 už je výše; její města patří na řádky za sebou."},
  };
  for (const auto& p : pripady) {
    // Each case starts from one entry numbered "puvodni", so a refused manifest must leave it as
    // the only entry.
    std::vector<UlohaUcitele> ulohy(1);
    ulohy[0].cislo = "puvodni";
    const auto chyba = CtiUlohyUcitele(p.obsah, "u", ulohy);
    ASSERT_TRUE(chyba) << p.obsah;
    EXPECT_EQ(DoUtf8(*chyba), std::string("Seznam úloh je poškozen: ") + p.zprava);
    ASSERT_EQ(ulohy.size(), 1u);
    EXPECT_EQ(ulohy[0].cislo, "puvodni");
  }
}

}  // namespace
}  // namespace vokin
