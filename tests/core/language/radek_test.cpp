/*
 * Exercises the line helpers and Pamet: blank normalisation, indentation and condition checks,
 * which names a definition may take, abbreviation expansion, list and memory edits, and how often
 * the host hears of changes.
 */
#include "language/radek.h"

#include <gtest/gtest.h>

#include "falesny_hostitel.h"
#include "cp1250.h"
#include "language/pamet.h"

namespace vokin::testy {
namespace {

TEST(OcistiRadek, NormalisesBlanksAndDropsByte255) {
  const Text ff(1, static_cast<char>(0xFF));
  struct Pripad {
    Text vstup, vystup;
  } pripady[] = {
      {"", ""},
      {"   ", ""},
      {"  KROK  ", "KROK"},
      {"VLEVO    VBOK", "VLEVO VBOK"},
      {" A  B   C ", "A B C"},
      {"KR" + ff + "OK", "KROK"},
      {ff + ff, ""},
      // A 255 ends a run of blanks, so the blanks on both sides of it stay.
      {"A " + ff + " B", "A  B"},
      // Blanks behind a leading 255 are not leading any more.
      {ff + " A", " A"},
      {"A " + ff, "A "},
      {"\tKROK", "\tKROK"},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(OcistiRadek(p.vstup), p.vystup) << "[" << p.vstup << "]";
    // The buffer overload must replace old contents, not append to them.
    Text buffer = "stary obsah";
    OcistiRadek(p.vstup, buffer);
    EXPECT_EQ(buffer, p.vystup);
  }
}

TEST(Radek, MezeryOdsazeniPodminky) {
  EXPECT_EQ(Mezery(0), "");
  // A negative count gives no blanks rather than failing.
  EXPECT_EQ(Mezery(-3), "");
  EXPECT_EQ(Mezery(4), "    ");
  EXPECT_EQ(OdsazeniTextu("    KROK"), 4);
  EXPECT_EQ(OdsazeniTextu("KONEC"), 0);
  EXPECT_EQ(OdsazeniTextu("  "), 2);

  for (const auto& p : Podminky) EXPECT_TRUE(ZnamaPodminka(Text(p.text))) << p.text;
  // A condition must match exactly, in capitals with single blanks. Nothing is trimmed or
  // uppercased first.
  for (const char* p : {"je zed", "JE  ZED", "JE ZED ", " JE ZED", "JE", ""}) {
    EXPECT_FALSE(ZnamaPodminka(p)) << p;
  }
  EXPECT_TRUE(JeVestavenyPrikaz("VLEVO VBOK"));
  EXPECT_FALSE(JeVestavenyPrikaz("krok"));
}

// A keyword followed by further letters (KONECNE, DOKUDX) is allowed, but a keyword followed by a
// blank is refused.
TEST(NevhodneJmeno, RefusesOnlyDotsKeywordsAndKeywordPrefixes) {
  for (const char* dobre :
       {"2 KROKY", "? KROK", "9 ZNACEK", "KONECNE", "JE ZED", "POCHOPENO", "A B C", "DOKUDX"}) {
    EXPECT_FALSE(NevhodneJmeno(dobre)) << dobre;
  }
  for (const char* spatne : {"A.B", "DOMU.", ".", "CHYBA", "POCHOP", "KONEC", "KONEC JINAK", "DOKUD NENI ZED",
                             "OPAKUJ 3", "KDYZ X", "CHYBA "}) {
    EXPECT_TRUE(NevhodneJmeno(spatne)) << spatne;
  }
}

class PametTest : public ::testing::Test {
 protected:
  PametTest() { pamet.NovyProjekt(); }
  Text Rozvin(const char* radek) {
    Text r = radek;
    pamet.RozvinZkratku(r);
    return r;
  }
  FalesnyHostitel hostitel;
  Pamet pamet{hostitel};
};

TEST_F(PametTest, AbbreviationsSearchTheListBeforeTheKeywords) {
  const struct {
    const char* napsano;
    const char* vysledek;
  } pripady[] = {
      {".", "."},       {"V.", "VLEVO VBOK"}, {"K.", "KROK"},     {"Z.", "ZVEDNI"},
      {"PO.", "POLOZ"}, {"POC.", "POCHOP"},   {"CH.", "CHYBA"},   {"KO.", "KONEC"},
      {"DO.", "DOKUD"}, {"XY.", "XY."},       {"K.X()", "K.X()"}, {"KROK", "KROK"},
  };
  for (const auto& p : pripady) EXPECT_EQ(Rozvin(p.napsano), p.vysledek) << p.napsano;

  // A taught name joins the list, so DO. now finds DOMU before the keyword DOKUD.
  pamet.PridejPrikaz("DOMU");
  EXPECT_EQ(Rozvin("DO."), "DOMU");
  EXPECT_EQ(Rozvin("DOK."), "DOKUD");
}

TEST_F(PametTest, ListOperations) {
  EXPECT_EQ(pamet.Seznam(), (std::vector<Text>{"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI"}));
  EXPECT_TRUE(pamet.Radky().empty());

  pamet.PridejRadek("");
  pamet.PridejRadek("A");
  EXPECT_EQ(pamet.NajdiHlavicku("A"), 1);
  // A name with no head line gives memory size plus one, here 2 + 1.
  EXPECT_EQ(pamet.NajdiHlavicku("KROK"), 3);  // built-ins have no head line

  // Out-of-range indices are ignored, so two lines remain.
  pamet.SmazRadek(2);
  pamet.SmazRadek(-1);
  EXPECT_EQ(pamet.PocetRadku(), 2);
  pamet.SmazRadek(0);
  EXPECT_EQ(pamet.Radky(), std::vector<Text>{"A"});

  pamet.OdeberPrikaz("vlevo vbok");
  EXPECT_EQ(pamet.Seznam().front(), "KROK");
  pamet.OdeberPrikaz("NIC");
  EXPECT_EQ(pamet.Seznam().size(), 3u);

  // Czech letters compare without regard to case as well.
  pamet.PridejPrikaz(ZUtf8("ŽÁBA ČERVENÁ"));
  pamet.OdeberPrikaz(ZUtf8("žába červená"));
  EXPECT_EQ(pamet.Seznam().size(), 3u);
}

TEST_F(PametTest, EveryChangeIsAnnouncedOnce) {
  // Starts the counters from zero. The refused delete and the removal of an absent name announce
  // nothing.
  hostitel = FalesnyHostitel();
  pamet.PridejRadek("X");
  pamet.SmazRadek(5);
  EXPECT_EQ(hostitel.zmenPameti, 1);
  pamet.PridejPrikaz("X");
  pamet.OdeberPrikaz("Y");
  EXPECT_EQ(hostitel.zmenSeznamu, 1);
  pamet.Nahrad({"A"}, {"", "A", "KONEC"});
  EXPECT_EQ(hostitel.zmenPameti, 2);
  EXPECT_EQ(hostitel.zmenSeznamu, 2);
  pamet.NovyProjekt();
  EXPECT_EQ(hostitel.zmenPameti, 3);
  EXPECT_EQ(hostitel.zmenSeznamu, 3);
}

}  // namespace
}  // namespace vokin::testy
