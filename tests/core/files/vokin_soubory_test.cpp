// The four file operations of Vokin: what reaches the pupil and what changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bezny_uzivatel.h"
#include "zpravy.h"
#include "falesny_hostitel.h"
#include "cp1250.h"
#include "docasna_slozka.h"
#include "files/projekt_soubor.h"
#include "vokin.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;
namespace zpravy = testy::zpravy;

// Same setup as the other file fixture: a temporary folder, then a started Vokin whose fake host
// records messages.
class VokinSoubory : public testy::DocasnaSlozka {
 protected:
  void SetUp() override {
    DocasnaSlozka::SetUp();
    v_.Start();
  }
  // Some work of the pupil: a learned command, marks, a moved robot.
  void NecoNauc() {
    // TAM steps and puts a mark. Running it moves the robot and marks a cell, and the turn leaves
    // the robot facing north, which the round-trip test checks.
    for (const char* r : {"POCHOP TAM", "KROK", "POLOZ", "KONEC", "TAM", "VLEVO VBOK"}) v_.ZpracujRadek(r);
  }
  // A failed load must leave all three of these untouched.
  void OcekavejBezeZmeny(const std::vector<Text>& seznam, const std::vector<Text>& radky, const Mesto& mesto) {
    EXPECT_EQ(v_.Pamet().Seznam(), seznam);
    EXPECT_EQ(v_.Pamet().Radky(), radky);
    EXPECT_TRUE(v_.Mesto().StejneJako(mesto));
  }

  testy::FalesnyHostitel hostitel_;
  Vokin v_{hostitel_, {.kreslit = false}};
};

// The line that separates the command list from the city in a project file. Without it, loading
// reports "chybí oddělovač města".
const std::string Oddelovac(
    "\xFE\xFF\xFF"
    "MESTO"
    "\xFF\xFF\xFE");

// The bytes of the city a fresh Start saves: a 10 by 10 size, ten rows of ten spaces, then three
// number lines.
std::string PrazdneMesto10() {
  std::string s = "10\r\n10\r\n";
  for (int i = 0; i < 10; ++i) s += "          \r\n";
  return s + "1\r\n10\r\n1\r\n";
}

TEST_F(VokinSoubory, NewProjectSavesItsExactBytes) {
  const fs::path cesta = slozka_ / "Prog1.vok";
  ASSERT_TRUE(v_.UlozProjekt(cesta));
  EXPECT_EQ(Obsah(cesta),
            "4\r\nVLEVO VBOK\r\nKROK\r\nPOLOZ\r\nZVEDNI\r\n" + Oddelovac + "\r\n" + PrazdneMesto10());
  EXPECT_TRUE(hostitel_.zpravy.empty());
}

TEST_F(VokinSoubory, ProjectRoundTripThroughAnotherVokin) {
  NecoNauc();
  const fs::path cesta = slozka_ / "p.vok";
  ASSERT_TRUE(v_.UlozProjekt(cesta));

  // A second Vokin with its own host shows the file alone carries the list, the memory and the
  // city.
  testy::FalesnyHostitel jiny;
  Vokin druhy(jiny, {.kreslit = false});
  druhy.Start();
  ASSERT_TRUE(druhy.NactiProjekt(cesta));
  EXPECT_EQ(druhy.Pamet().Seznam(), v_.Pamet().Seznam());
  EXPECT_EQ(druhy.Pamet().Radky(), v_.Pamet().Radky());
  EXPECT_TRUE(druhy.Mesto().StejneJako(v_.Mesto()));
  // The sensing flags follow the loaded robot.
  EXPECT_TRUE(druhy.Mesto().JeSever());
  EXPECT_TRUE(jiny.zpravy.empty());
}

TEST_F(VokinSoubory, LoadingAProjectEndsTeaching) {
  const fs::path cesta = slozka_ / "p.vok";
  ASSERT_TRUE(v_.UlozProjekt(cesta));
  // POCHOP NOVY puts the first Vokin into teaching before the load.
  v_.ZpracujRadek("POCHOP NOVY");
  ASSERT_TRUE(v_.Uci());
  ASSERT_TRUE(v_.NactiProjekt(cesta));
  EXPECT_FALSE(v_.Uci());
  // Loading ends teaching, and the memory takes the saved project's empty lines.
  EXPECT_TRUE(v_.Pamet().Radky().empty());
}

TEST_F(VokinSoubory, LoadingACityKeepsMemoryAndList) {
  NecoNauc();
  const fs::path cesta = slozka_ / "m.mes";
  // Width 3 and height 2; both rows, "z1 " and "  9", are exactly three characters.
  Zapis(cesta, "3\r\n2\r\nz1 \r\n  9\r\n1\r\n2\r\n4\r\n");
  const auto seznam = v_.Pamet().Seznam();
  const auto radky = v_.Pamet().Radky();
  ASSERT_TRUE(v_.NactiMesto(cesta));
  // Loading a city replaces only the city; the list and the memory stay as they were.
  EXPECT_EQ(v_.Pamet().Seznam(), seznam);
  EXPECT_EQ(v_.Pamet().Radky(), radky);
  EXPECT_EQ(v_.Mesto().SirkaMesta(), 3);
  EXPECT_EQ(v_.Mesto().Smer(), Jih);
  EXPECT_TRUE(v_.Mesto().JeZed());
}

TEST_F(VokinSoubory, MissingOrDamagedFilesChangeNothing) {
  NecoNauc();
  const auto seznam = v_.Pamet().Seznam();
  const auto radky = v_.Pamet().Radky();
  const Mesto mesto = v_.Mesto();
  Zapis(slozka_ / "zly.vok", "1\r\nKROK\r\nbez oddelovace\r\n");
  Zapis(slozka_ / "zly.mes", "3\r\n2\r\nz1\r\n");

  EXPECT_FALSE(v_.NactiProjekt(slozka_ / "neni.vok"));
  EXPECT_FALSE(v_.NactiMesto(slozka_ / "neni.mes"));
  EXPECT_FALSE(v_.NactiProjekt(slozka_ / "zly.vok"));
  EXPECT_FALSE(v_.NactiMesto(slozka_ / "zly.mes"));
  OcekavejBezeZmeny(seznam, radky, mesto);

  // Four failures give four messages, in call order.
  ASSERT_EQ(hostitel_.zpravy.size(), 4u);
  for (size_t i : {0u, 1u}) {
    EXPECT_EQ(hostitel_.zpravy[i].druh, DruhZpravy::Informace);
    EXPECT_EQ(hostitel_.zpravy[i].tlacitka, Tlacitka::Ok);
    // Missing files are an Informace with an Ok button and the full path.
    EXPECT_EQ(hostitel_.zpravy[i].text,
              zpravy::Neexistuje + "\n" + (slozka_ / (i == 0 ? "neni.vok" : "neni.mes")).string());
  }
  EXPECT_EQ(hostitel_.zpravy[2].druh, DruhZpravy::Chyba);
  EXPECT_EQ(hostitel_.zpravy[2].text, "Soubor je poškozen: řádek 4: chybí oddělovač města.");
  EXPECT_EQ(hostitel_.zpravy[3].druh, DruhZpravy::Chyba);
  EXPECT_EQ(hostitel_.zpravy[3].text,
            "Soubor je poškozen: řádek 3: řada města má 2 znaků, šířka města je 3 (editor asi smazal mezery na "
            "konci řádků).");
}

// The box of every failed save says the work is not saved, whether the
// previous file is unchanged, and where else the work can go.
TEST_F(VokinSoubory, FailedSaveShowsAnErrorBoxThatSaysWhatHappened) {
  // The shared closing of every failed-save message.
  const std::string jinam = "Uložte ji jinam, například do domovské složky nebo na USB disk.";
  struct Pripad {
    const char* nazev;
    std::function<bool()> uloz;
    std::string text;
  };
  // None of these targets has a previous file, so the text says only that the work is not saved.
  const std::vector<Pripad> pripady{
      {"a folder", [&] { return v_.UlozMesto(slozka_); },
       "Soubor nelze uložit: pod tímto jménem je složka\n" + slozka_.string() + "\nPráce není uložena. " + jinam},
      // The folder that is missing is named, not the file.
      {"a missing folder", [&] { return v_.UlozProjekt(slozka_ / "neni" / "p.vok"); },
       "Soubor nelze uložit: složka neexistuje\n" + (slozka_ / "neni").string() + "\nPráce není uložena. " +
           jinam},
      {"no name", [&] { return v_.UlozProjekt(""); },
       "Soubor nelze uložit: chybí jméno souboru\nPráce není uložena. " + jinam},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    hostitel_.zpravy.clear();
    EXPECT_FALSE(p.uloz());
    ASSERT_EQ(hostitel_.zpravy.size(), 1u);
    EXPECT_EQ(hostitel_.zpravy[0].druh, DruhZpravy::Chyba);
    EXPECT_EQ(hostitel_.zpravy[0].text, p.text);
  }
}

TEST_F(VokinSoubory, AFailedSaveOverAFileSaysThePreviousFileIsUnchanged) {
  const fs::path cesta = slozka_ / "m.mes";
  Zapis(cesta, "stary");
  // The folder loses write access while the file itself stays fully writable, so the failure comes
  // from the folder and not from the file.
  fs::permissions(slozka_,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(cesta, fs::perms::all);
  // Root ignores the folder's mode: the save runs as an ordinary user.
  const int vysledek = testy::JakoBeznyUzivatel([&] {
    testy::FalesnyHostitel hostitel;
    Vokin v{hostitel, {.kreslit = false}};
    v.Start();
    // The lambda reports by return value: 1 if the save succeeded or did not show exactly one
    // message, 2 if the text differs, 0 if it matches.
    if (v.UlozMesto(cesta) || hostitel.zpravy.size() != 1) return 1;
    return hostitel.zpravy[0].text == "Soubor nelze uložit: do složky nelze zapisovat\n" + cesta.string() +
                                          "\nPráce není uložena, původní soubor zůstal beze změny. "
                                          "Uložte ji jinam, například do domovské složky nebo na USB disk."
               ? 0
               : 2;
  });
  // Write access is restored before the checks, so the folder is writable again for whatever
  // follows.
  fs::permissions(slozka_, fs::perms::owner_all);
  EXPECT_EQ(vysledek, 0);
  EXPECT_EQ(Obsah(cesta), "stary");
}

// Editors on school computers begin files with a UTF-8 byte order mark.
TEST_F(VokinSoubory, AByteOrderMarkAtTheStartIsDropped) {
  // The mark's three bytes come first, then width 2, height 1 and the row "z ".
  Zapis(slozka_ / "m.mes",
        "\xEF\xBB\xBF"
        "2\r\n1\r\nz \r\n2\r\n1\r\n1\r\n");
  // If the load fails, its message is printed.
  ASSERT_TRUE(v_.NactiMesto(slozka_ / "m.mes")) << hostitel_.Texty().front();
  EXPECT_EQ(v_.Mesto().SirkaMesta(), 2);
  EXPECT_EQ(v_.Mesto().Kod(1, 1), 'z');
  EXPECT_TRUE(hostitel_.zpravy.empty());
}

}  // namespace
}  // namespace vokin
