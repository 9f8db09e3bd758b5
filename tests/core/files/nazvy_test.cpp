// File names from school computers: "\" separators and another letter case.
#include "files/nazvy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "docasna_slozka.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;

TEST(NativniCesta, BackslashesSeparateFolders) {
  EXPECT_EQ(NativniCesta("ULOHY\\01\\mesto.mes"), fs::path("ULOHY/01/mesto.mes"));
  EXPECT_EQ(NativniCesta("a/b.vok"), fs::path("a/b.vok"));
  EXPECT_EQ(NativniCesta(""), fs::path());
}

class VelikostPismen : public testy::DocasnaSlozka {
 protected:
  void SetUp() override {
    DocasnaSlozka::SetUp();
    fs::create_directories(slozka_ / "Ulohy" / "Schody");
    Zapis(slozka_ / "Ulohy" / "Schody" / "Mesto.mes", "m");
    Zapis(slozka_ / "Ulohy" / "Řešení.vok", "r");
    // Czech letters beside letters Windows-1250 cannot hold: the list and
    // loading fold case by one rule.
    Zapis(slozka_ / "Ulohy" / "Úkol-Дмитрий.vok", "d");
    // Two files that differ only in case: neither is guessed.
    Zapis(slozka_ / "Ulohy" / "dvoji.mes", "1");
    Zapis(slozka_ / "Ulohy" / "DVOJI.mes", "2");
  }
};

TEST_F(VelikostPismen, FindsTheOneFileThatDiffersOnlyInCase) {
  struct Pripad {
    std::string napsano;
    std::string nalezeno;  // relative to the folder; empty: given back unchanged
  };
  const std::vector<Pripad> pripady = {
      {"Ulohy/Schody/Mesto.mes", "Ulohy/Schody/Mesto.mes"},  // exact
      {"ULOHY/SCHODY/MESTO.MES", "Ulohy/Schody/Mesto.mes"},  // every part
      {"ulohy/schody/mesto.mes", "Ulohy/Schody/Mesto.mes"},
      {"ULOHY/ŘEŠENÍ.VOK", "Ulohy/Řešení.vok"},  // Czech capitals
      {"ulohy/řešení.VOK", "Ulohy/Řešení.vok"},
      {"ulohy/úkol-Дмитрий.vok", "Ulohy/Úkol-Дмитрий.vok"},
      {"ulohy/úkol-дмитрий.vok", ""},          // letters the school computers never folded
      {"ulohy/dvoji.mes", "Ulohy/dvoji.mes"},  // a folder by case, the file exact
      {"ulohy/Dvoji.mes", ""},                 // two candidates
      {"ulohy/nic.mes", ""},                   // none
      {"nic/Mesto.mes", ""},
      {"Ulohy/Schody/Mesto.mesx", ""},
  };
  for (const auto& p : pripady) {
    const fs::path napsano = slozka_ / fs::path(p.napsano);
    const fs::path ocekavano = p.nalezeno.empty() ? napsano : slozka_ / fs::path(p.nalezeno);
    EXPECT_EQ(DohledejVelikostPismen(napsano), ocekavano) << p.napsano;
  }
}

TEST_F(VelikostPismen, RelativePathsAndDotsWork) {
  const fs::path puvodni = fs::current_path();
  fs::current_path(slozka_);
  EXPECT_EQ(DohledejVelikostPismen("ulohy/schody/MESTO.MES"), fs::path("Ulohy/Schody/Mesto.mes"));
  EXPECT_EQ(DohledejVelikostPismen("./ulohy/../ULOHY/schody/mesto.mes"),
            fs::path("./Ulohy/../Ulohy/Schody/Mesto.mes"));
  fs::current_path(puvodni);
}

TEST_F(VelikostPismen, AFileDoesNotStandInForAFolder) {
  // "mesto.mes/x" has no folder to look in: the name comes back as written.
  const fs::path napsano = slozka_ / "Ulohy/Schody/mesto.mes/x";
  EXPECT_EQ(DohledejVelikostPismen(napsano), napsano);
}

}  // namespace
}  // namespace vokin
