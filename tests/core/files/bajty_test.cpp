// Projects and cities in memory: the same bytes, the same state and the same
// boxes as through files. The browser has no file system of its own and uses
// only this form; this test also runs under Node.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "falesny_hostitel.h"
#include "cp1250.h"
#include "docasna_slozka.h"
#include "vokin.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;

// One kind of saved work: a name for test output, a file name inside the temp folder, and the
// Vokin calls that save and load it through a file or through bytes; each test runs once per kind.
struct Druh {
  const char* nazev;
  const char* soubor;
  std::function<bool(Vokin&, const fs::path&)> ulozSoubor;
  std::function<std::optional<std::string>(Vokin&)> ulozBajty;
  std::function<bool(Vokin&, const fs::path&)> nactiSoubor;
  std::function<bool(Vokin&, std::string_view)> nactiBajty;
};

const Druh Projekt{"projekt",
                   "p.vok",
                   &Vokin::UlozProjekt,
                   &Vokin::UlozProjektDoBajtu,
                   &Vokin::NactiProjekt,
                   &Vokin::NactiProjektZBajtu};
const Druh MestoDruh{
    "mesto", "m.mes", &Vokin::UlozMesto, &Vokin::UlozMestoDoBajtu, &Vokin::NactiMesto, &Vokin::NactiMestoZBajtu};

// Lets gtest print the parameter by its name in failure messages.
void PrintTo(const Druh& d, std::ostream* os) { *os << d.nazev; }

class VokinBajty : public testy::DocasnaSlozka, public ::testing::WithParamInterface<Druh> {
 protected:
  // A started program with its own fake host and drawing off; hostitel is declared before v so it
  // already exists when v is built with it.
  struct Instance {
    Instance() { v.Start(); }
    testy::FalesnyHostitel hostitel;
    Vokin v{hostitel, {.kreslit = false}};
  };

  // Work with a Czech name, an indented definition, marks, a wall and a turned robot.
  static void NecoNauc(Vokin& v) {
    // Each line goes in as if typed, converted from UTF-8; the wall at 5,5 is placed by copying
    // the city, changing the copy and handing it back.
    for (const char* r :
         {"POCHOP ČTVEREČEK", "OPAKUJ 2", "KROK", "POLOZ", "KONEC", "KONEC", "ČTVEREČEK", "VLEVO VBOK"}) {
      v.ZpracujRadek(ZUtf8(r));
    }
    Mesto m = v.Mesto();
    m.NastavKod(5, 5, Zed);
    v.PrevezmiMesto(m);
  }
  // Compares what a user could observe: the list, the memory lines, the city, the unsaved flag and
  // every message shown.
  static void OcekavejStejne(const Instance& a, const Instance& b) {
    EXPECT_EQ(a.v.Pamet().Seznam(), b.v.Pamet().Seznam());
    EXPECT_EQ(a.v.Pamet().Radky(), b.v.Pamet().Radky());
    EXPECT_TRUE(a.v.Mesto().StejneJako(b.v.Mesto()));
    EXPECT_EQ(a.v.NeulozenaPrace(), b.v.NeulozenaPrace());
    EXPECT_EQ(a.hostitel.Texty(), b.hostitel.Texty());
  }
};

TEST_P(VokinBajty, SavedBytesAreTheFileAndCountAsSaved) {
  const Druh& d = GetParam();
  Instance souborem, bajty;
  NecoNauc(souborem.v);
  NecoNauc(bajty.v);
  // Saving to bytes must clear this flag just as saving a file does, which OcekavejStejne checks;
  // the assert shows there was work to clear.
  ASSERT_TRUE(bajty.v.NeulozenaPrace());

  ASSERT_TRUE(d.ulozSoubor(souborem.v, slozka_ / d.soubor));
  const auto ulozeno = d.ulozBajty(bajty.v);
  ASSERT_TRUE(ulozeno);
  // The bytes must equal the file's content exactly.
  EXPECT_EQ(*ulozeno, Obsah(slozka_ / d.soubor));
  OcekavejStejne(souborem, bajty);
}

TEST_P(VokinBajty, LoadedBytesGiveTheStateAFileGives) {
  const Druh& d = GetParam();
  Instance zdroj;
  NecoNauc(zdroj.v);
  // The same content serves as the file and as the bytes, so any difference can come only from the
  // way it is loaded.
  const std::string obsah = *d.ulozBajty(zdroj.v);
  Zapis(slozka_ / d.soubor, obsah);

  Instance souborem, bajty;
  // Teaching in progress ends with a loaded project either way.
  souborem.v.ZpracujRadek("POCHOP X");
  bajty.v.ZpracujRadek("POCHOP X");
  ASSERT_TRUE(d.nactiSoubor(souborem.v, slozka_ / d.soubor));
  ASSERT_TRUE(d.nactiBajty(bajty.v, obsah));
  OcekavejStejne(souborem, bajty);
  EXPECT_EQ(souborem.v.Uci(), bajty.v.Uci());
  EXPECT_TRUE(bajty.v.Mesto().StejneJako(zdroj.v.Mesto()));
  // Saving what was loaded gives back the very same bytes.
  EXPECT_EQ(*d.ulozBajty(bajty.v), obsah);
}

TEST_P(VokinBajty, DamagedBytesGiveTheFilesBoxAndChangeNothing) {
  const Druh& d = GetParam();
  // Four damaged inputs, each of which both the project reader and the city reader must refuse.
  for (const std::string& poskozeny : {std::string(), std::string("3\r\n2\r\nz1\r\n"),
                                       std::string("1\r\nKROK\r\nbez oddelovace\r\n"), std::string("x\r\n")}) {
    SCOPED_TRACE(poskozeny);
    Instance souborem, bajty;
    NecoNauc(souborem.v);
    NecoNauc(bajty.v);
    Zapis(slozka_ / d.soubor, poskozeny);
    EXPECT_FALSE(d.nactiSoubor(souborem.v, slozka_ / d.soubor));
    EXPECT_FALSE(d.nactiBajty(bajty.v, poskozeny));
    // Loading from bytes shows exactly one box, of kind Chyba; OcekavejStejne then requires the
    // file path to have shown the same text.
    ASSERT_EQ(bajty.hostitel.zpravy.size(), 1u);
    EXPECT_EQ(bajty.hostitel.zpravy[0].druh, DruhZpravy::Chyba);
    OcekavejStejne(souborem, bajty);
    // A third instance taught the same way shows that the failed load left the city and the memory
    // as they were.
    Instance nedotceny;
    NecoNauc(nedotceny.v);
    EXPECT_TRUE(bajty.v.Mesto().StejneJako(nedotceny.v.Mesto()));
    EXPECT_EQ(bajty.v.Pamet().Radky(), nedotceny.v.Pamet().Radky());
  }
}

TEST_P(VokinBajty, RefusedDuringARun) {
  const Druh& d = GetParam();
  Instance i;
  // Saved before any run, so the content is valid; only the running state can make the load inside
  // the hook fail.
  const std::string obsah = *d.ulozBajty(i.v);
  bool ulozeno = true, nacteno = true;
  // Prodleva is called while T runs, so both calls in the hook happen in the middle of the run and
  // must be refused.
  i.hostitel.priProdleve = [&] {
    ulozeno = d.ulozBajty(i.v).has_value();
    nacteno = d.nactiBajty(i.v, obsah);
  };
  // Teaches T as a single KROK and runs it, which pauses exactly once.
  for (const char* r : {"POCHOP T", "KROK", "KONEC", "T"}) i.v.ZpracujRadek(r);
  ASSERT_EQ(i.hostitel.prodlev, 1);
  EXPECT_FALSE(ulozeno);
  EXPECT_FALSE(nacteno);
}

// Names each instance by nazev, so the tests are listed as projekt and mesto.
INSTANTIATE_TEST_SUITE_P(Druhy, VokinBajty, ::testing::Values(Projekt, MestoDruh),
                         [](const auto& pripad) { return std::string(pripad.param.nazev); });

}  // namespace
}  // namespace vokin
