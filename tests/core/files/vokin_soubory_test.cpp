// The four file operations of Vokin: what reaches the pupil and what changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/falesny_hostitel.h"
#include "cp1250.h"
#include "docasna_slozka.h"
#include "files/projekt_soubor.h"
#include "vokin.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;

class VokinSoubory : public testy::DocasnaSlozka {
 protected:
  void SetUp() override {
    DocasnaSlozka::SetUp();
    v_.kresleni.NastavKresleni(false);
    v_.Start();
  }
  // Some work of the pupil: a learned command, marks, a moved robot.
  void NecoNauc() {
    for (const char* r : {"POCHOP TAM", "KROK", "POLOZ", "KONEC", "TAM", "VLEVO VBOK"}) v_.ZpracujRadek(r);
  }
  void OcekavejBezeZmeny(const std::vector<Text>& seznam, const std::vector<Text>& radky, const Mesto& mesto) {
    EXPECT_EQ(v_.pamet.Seznam(), seznam);
    EXPECT_EQ(v_.pamet.Radky(), radky);
    EXPECT_TRUE(v_.mesto.StejneJako(mesto));
  }

  testy::FalesnyHostitel hostitel_;
  Vokin v_{hostitel_};
};

const std::string Oddelovac("\xFE\xFF\xFF" "MESTO" "\xFF\xFF\xFE");

std::string PrazdneMesto10() {
  std::string s = "10\r\n10\r\n";
  for (int i = 0; i < 10; ++i) s += "          \r\n";
  return s + "1\r\n10\r\n1\r\n";
}

TEST_F(VokinSoubory, NewProjectSavesItsExactBytes) {
  const fs::path cesta = slozka_ / "Prog1.vok";
  ASSERT_TRUE(v_.UlozProjekt(cesta));
  EXPECT_EQ(Obsah(cesta), "4\r\nVLEVO VBOK\r\nKROK\r\nPOLOZ\r\nZVEDNI\r\n" + Oddelovac + "\r\n" + PrazdneMesto10());
  EXPECT_TRUE(hostitel_.zpravy.empty());
}

TEST_F(VokinSoubory, ProjectRoundTripThroughAnotherVokin) {
  NecoNauc();
  const fs::path cesta = slozka_ / "p.vok";
  ASSERT_TRUE(v_.UlozProjekt(cesta));

  testy::FalesnyHostitel jiny;
  Vokin druhy(jiny);
  druhy.kresleni.NastavKresleni(false);
  druhy.Start();
  ASSERT_TRUE(druhy.NactiProjekt(cesta));
  EXPECT_EQ(druhy.pamet.Seznam(), v_.pamet.Seznam());
  EXPECT_EQ(druhy.pamet.Radky(), v_.pamet.Radky());
  EXPECT_TRUE(druhy.mesto.StejneJako(v_.mesto));
  // The sensing flags follow the loaded robot.
  EXPECT_TRUE(druhy.mesto.JeSever);
  EXPECT_TRUE(jiny.zpravy.empty());
}

TEST_F(VokinSoubory, LoadingAProjectEndsTeaching) {
  const fs::path cesta = slozka_ / "p.vok";
  ASSERT_TRUE(v_.UlozProjekt(cesta));
  v_.ZpracujRadek("POCHOP NOVY");
  ASSERT_TRUE(v_.dispecer.Uci());
  ASSERT_TRUE(v_.NactiProjekt(cesta));
  EXPECT_FALSE(v_.dispecer.Uci());
  EXPECT_TRUE(v_.pamet.Radky().empty());
}

TEST_F(VokinSoubory, LoadingACityKeepsMemoryAndList) {
  NecoNauc();
  const fs::path cesta = slozka_ / "m.mes";
  Zapis(cesta, "3\r\n2\r\nz1 \r\n  9\r\n1\r\n2\r\n4\r\n");
  const auto seznam = v_.pamet.Seznam();
  const auto radky = v_.pamet.Radky();
  ASSERT_TRUE(v_.NactiMesto(cesta));
  EXPECT_EQ(v_.pamet.Seznam(), seznam);
  EXPECT_EQ(v_.pamet.Radky(), radky);
  EXPECT_EQ(v_.mesto.SirkaMesta, 3);
  EXPECT_EQ(v_.mesto.Smer, Jih);
  EXPECT_TRUE(v_.mesto.JeZed);
}

TEST_F(VokinSoubory, MissingOrDamagedFilesChangeNothing) {
  NecoNauc();
  const auto seznam = v_.pamet.Seznam();
  const auto radky = v_.pamet.Radky();
  const Mesto mesto = v_.mesto;
  Zapis(slozka_ / "zly.vok", "1\r\nKROK\r\nbez oddelovace\r\n");
  Zapis(slozka_ / "zly.mes", "3\r\n2\r\nz1\r\n");

  EXPECT_FALSE(v_.NactiProjekt(slozka_ / "neni.vok"));
  EXPECT_FALSE(v_.NactiMesto(slozka_ / "neni.mes"));
  EXPECT_FALSE(v_.NactiProjekt(slozka_ / "zly.vok"));
  EXPECT_FALSE(v_.NactiMesto(slozka_ / "zly.mes"));
  OcekavejBezeZmeny(seznam, radky, mesto);

  ASSERT_EQ(hostitel_.zpravy.size(), 4u);
  for (int i : {0, 1}) {
    EXPECT_EQ(hostitel_.zpravy[i].druh, DruhZpravy::Informace);
    EXPECT_EQ(hostitel_.zpravy[i].tlacitka, Tlacitka::Ok);
    EXPECT_EQ(hostitel_.zpravy[i].text, "Soubor tohoto jména neexistuje.");
  }
  EXPECT_EQ(hostitel_.zpravy[2].druh, DruhZpravy::Chyba);
  EXPECT_EQ(hostitel_.zpravy[2].text, "Soubor je poškozen: řádek 4: chybí oddělovač města.");
  EXPECT_EQ(hostitel_.zpravy[3].druh, DruhZpravy::Chyba);
  EXPECT_EQ(hostitel_.zpravy[3].text, "Soubor je poškozen: řádek 3: řada města má 2 znaků, šířka města je 3 (editor asi smazal mezery na konci řádků).");
}

TEST_F(VokinSoubory, FailedSaveShowsAnErrorBox) {
  EXPECT_FALSE(v_.UlozMesto(slozka_));
  EXPECT_FALSE(v_.UlozProjekt(slozka_ / "neni" / "p.vok"));
  ASSERT_EQ(hostitel_.zpravy.size(), 2u);
  for (const auto& z : hostitel_.zpravy) {
    EXPECT_EQ(z.druh, DruhZpravy::Chyba);
    EXPECT_TRUE(z.text.starts_with("Soubor nelze uložit: ")) << z.text;
  }
}

}  // namespace
}  // namespace vokin
