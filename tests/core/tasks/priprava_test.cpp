// Opening the collection where it is found and preparing a task: what the
// pupil is told and what the new project holds.
#include "priprava_ulohy.h"
#include "zpravy.h"
#include "tasks/otevreni_sbirky.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "falesny_hostitel.h"
#include "core/files/docasna_slozka.h"
#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "files/projekt_soubor.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;
namespace zpravy = testy::zpravy;

const std::string SbirkaDvou = ZUtf8(
    "+++\r\nJedna\r\nPopis\r\n~Úlohy\\Město.mes\r\n~Úlohy\\Řešení.vok\r\n"
    "+++\r\nDruha\r\n~\r\n~\r\n+++\r\n***\r\n");

class Sbirky : public testy::DocasnaSlozka {
 protected:
  void SetUp() override {
    DocasnaSlozka::SetUp();
    prvni_ = slozka_ / "start";
    druha_ = slozka_ / "data";
    fs::create_directories(prvni_);
    fs::create_directories(druha_);
  }
  fs::path prvni_, druha_;
  testy::FalesnyHostitel hostitel_;
};

TEST_F(Sbirky, TheFirstFolderThatHoldsItWins) {
  Zapis(druha_ / "SBIRKA.TXT", SbirkaDvou);
  auto sbirka = OtevriSbirku({prvni_, druha_}, hostitel_);
  ASSERT_TRUE(sbirka.has_value());
  EXPECT_EQ(sbirka->slozka, druha_);
  EXPECT_EQ(sbirka->ulohy.size(), 2u);

  // A copy from a school computer, in lower case, in the start directory.
  Zapis(prvni_ / "sbirka.txt", ZUtf8("+++\r\nVlastní\r\n~\r\n~\r\n+++\r\n***\r\n"));
  sbirka = OtevriSbirku({prvni_, druha_}, hostitel_);
  ASSERT_TRUE(sbirka.has_value());
  EXPECT_EQ(sbirka->slozka, prvni_);
  ASSERT_EQ(sbirka->ulohy.size(), 1u);
  EXPECT_EQ(DoUtf8(sbirka->ulohy[0].nazev), "Vlastní");
  EXPECT_TRUE(hostitel_.zpravy.empty());
}

TEST_F(Sbirky, MissingOrDamagedCollectionIsAnErrorBoxThatNamesIt) {
  EXPECT_EQ(OtevriSbirku({prvni_, druha_}, hostitel_), std::nullopt);
  // A folder named like the collection is no collection, and the pupil is told
  // which collection is opened instead.
  fs::create_directories(prvni_ / "SBIRKA.TXT");
  Zapis(druha_ / "SBIRKA.TXT", "+++\r\nA\r\n~m\r\n");
  EXPECT_EQ(OtevriSbirku({prvni_, druha_}, hostitel_), std::nullopt);
  ASSERT_EQ(hostitel_.zpravy.size(), 3u);
  EXPECT_EQ(hostitel_.zpravy[0].druh, DruhZpravy::Chyba);
  EXPECT_EQ(hostitel_.zpravy[0].text,
            "Sbírka úloh nebyla nalezena: soubor SBIRKA.TXT není v žádné z těchto složek:\n" + prvni_.string() +
                "\n" + druha_.string());
  EXPECT_EQ(hostitel_.zpravy[1].text, "Soubor nelze přečíst: pod tímto jménem je složka\n" +
                                          (prvni_ / "SBIRKA.TXT").string() +
                                          "\nOtevírá se sbírka úloh dodaná s programem.");
  EXPECT_EQ(hostitel_.zpravy[2].druh, DruhZpravy::Chyba);
  EXPECT_EQ(hostitel_.zpravy[2].text,
            "Sbírka úloh:\n" + (druha_ / "SBIRKA.TXT").string() +
                "\nSoubor je poškozen: řádek 4: úloze „A“ chybí za řádkem „~“ řádek se jménem "
                "vzorového řešení.");
}

// A home folder in Cyrillic, a class folder in Windows-1250: every message
// names its folder as the system spells it, no letter dropped.
TEST_F(Sbirky, MessagesNameFoldersAsTheSystemSpellsThem) {
  const fs::path rusky = slozka_ / "Дмитрий" / "škola";
  const fs::path cp1250 = slozka_ / "\xDAkoly";
  fs::create_directories(rusky);
  fs::create_directories(cp1250);
  EXPECT_EQ(OtevriSbirku({rusky, cp1250}, hostitel_), std::nullopt);
  EXPECT_EQ(
      hostitel_.Texty(),
      std::vector<std::string>{"Sbírka úloh nebyla nalezena: soubor SBIRKA.TXT není v žádné z těchto složek:\n" +
                               rusky.string() + "\n" + slozka_.string() + "/Úkoly"});
}

TEST_F(Sbirky, AFifoNamedLikeTheCollectionIsNamedAndNeverOpened) {
  ASSERT_EQ(mkfifo((prvni_ / "SBIRKA.TXT").c_str(), 0600), 0);
  Zapis(druha_ / "SBIRKA.TXT", SbirkaDvou);
  const auto sbirka = OtevriSbirku({prvni_, druha_}, hostitel_);
  ASSERT_TRUE(sbirka.has_value());
  EXPECT_EQ(sbirka->slozka, druha_);
  EXPECT_EQ(hostitel_.Texty(), std::vector<std::string>{"Soubor nelze přečíst: pod tímto jménem není obyčejný "
                                                        "soubor\n" +
                                                        (prvni_ / "SBIRKA.TXT").string() +
                                                        "\nOtevírá se sbírka úloh dodaná s programem."});
}

class Priprava : public Sbirky {
 protected:
  void SetUp() override {
    Sbirky::SetUp();
    v_.Start();
    // The task's city: 5 x 4, a wall and marks, the robot in the middle.
    mestoUlohy_.NastavRozmer(5, 4);
    mestoUlohy_.Vyprazdni();
    mestoUlohy_.NastavKod(5, 1, Zed);
    mestoUlohy_.NastavKod(2, 3, '3');
    mestoUlohy_.PostavVokina(3, 2, Sever);
    // The solution: a learned command with its own city.
    mestoReseni_ = mestoUlohy_;
    mestoReseni_.NastavKod(1, 1, '9');
    fs::create_directories(druha_ / "Úlohy");
    Zapis(druha_ / "Úlohy" / "Město.mes", TextMesta(mestoUlohy_));
    Zapis(druha_ / "Úlohy" / "Řešení.vok", TextProjektu({"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", "TAM"},
                                                        {"", "TAM", "  KROK", "KONEC"}, mestoReseni_));
    Zapis(druha_ / "SBIRKA.TXT", SbirkaDvou);
    auto sbirka = OtevriSbirku({prvni_, druha_}, hostitel_);
    ASSERT_TRUE(sbirka.has_value());
    sbirka_ = *sbirka;
    // Some work of the pupil that a prepared task replaces.
    for (const char* r : {"POCHOP MOJE", "KROK", "KONEC", "POLOZ"}) v_.ZpracujRadek(r);
  }

  VysledekPripravy Priprav(int uloha, bool mesto, bool reseni) {
    return PripravUlohu(v_, sbirka_.ulohy.at(static_cast<size_t>(uloha)), sbirka_.slozka, {mesto, reseni});
  }
  bool PrazdnyProjekt() const {
    return v_.Pamet().Radky().empty() &&
           v_.Pamet().Seznam() == std::vector<Text>{"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI"};
  }

  Vokin v_{hostitel_, {.kreslit = false}};
  Mesto mestoUlohy_, mestoReseni_;
  NalezenaSbirka sbirka_;
};

TEST_F(Priprava, NoKeepsThePupilsWork) {
  hostitel_.odpovedAno = false;
  const Mesto pred = v_.Mesto();
  EXPECT_EQ(Priprav(0, true, true), VysledekPripravy::Zrusena);
  ASSERT_EQ(hostitel_.zpravy.size(), 1u);
  EXPECT_EQ(hostitel_.zpravy[0].druh, DruhZpravy::Varovani);
  EXPECT_EQ(hostitel_.zpravy[0].tlacitka, Tlacitka::AnoNe);
  EXPECT_EQ(hostitel_.zpravy[0].text, zpravy::Ztrata);
  EXPECT_EQ(v_.Pamet().Seznam().size(), 5u);
  EXPECT_TRUE(v_.Mesto().StejneJako(pred));
}

TEST_F(Priprava, CityOnlyGivesANewProjectInTheTasksCity) {
  // The names the file dialog proposes next, as a load of a missing file leaves them.
  v_.PrijmiJmeno(RezimDialogu::NacteniProjektu, prvni_, "Moje.vok");
  v_.PrijmiJmeno(RezimDialogu::NacteniMesta, prvni_, "Ulice.mes");
  ASSERT_EQ(v_.Dokument().JmenoProjektu, "Moje.vok");
  hostitel_.zpravy.clear();
  EXPECT_EQ(Priprav(0, true, false), VysledekPripravy::Hotova);
  // A new project, named as new projects are; the city's name stays; nothing
  // to lose on closing.
  EXPECT_EQ(v_.Dokument().JmenoProjektu, "Prog1");
  EXPECT_EQ(v_.Dokument().JmenoMesta, "Ulice.mes");
  EXPECT_FALSE(v_.NeulozenaPrace());
  EXPECT_TRUE(PrazdnyProjekt());
  EXPECT_TRUE(v_.Mesto().StejneJako(mestoUlohy_));
  EXPECT_EQ(hostitel_.zpravy.size(), 1u);  // the question only
}

TEST_F(Priprava, BothBoxesEndWithTheSolutionsProjectAndCity) {
  EXPECT_EQ(Priprav(0, true, true), VysledekPripravy::Hotova);
  EXPECT_EQ(v_.Pamet().Seznam().back(), "TAM");
  EXPECT_EQ(v_.Pamet().Radky(), (std::vector<Text>{"", "TAM", "  KROK", "KONEC"}));
  EXPECT_TRUE(v_.Mesto().StejneJako(mestoReseni_));
  EXPECT_EQ(v_.Dokument().JmenoProjektu, "Prog1");
  EXPECT_FALSE(v_.NeulozenaPrace());
}

TEST_F(Priprava, ATaskWithoutFilesLoadsNothing) {
  // Also with both boxes asked for: an empty name is never loaded.
  EXPECT_EQ(Priprav(1, true, true), VysledekPripravy::Hotova);
  EXPECT_TRUE(PrazdnyProjekt());
  EXPECT_EQ(v_.Mesto().SirkaMesta(), 10);
  EXPECT_EQ(hostitel_.zpravy.size(), 1u);
}

TEST_F(Priprava, NamesFromASchoolComputerAreFoundInAnotherCase) {
  fs::rename(druha_ / "Úlohy", druha_ / "ÚLOHY");
  fs::rename(druha_ / "ÚLOHY" / "Město.mes", druha_ / "ÚLOHY" / "MĚSTO.MES");
  EXPECT_EQ(Priprav(0, true, false), VysledekPripravy::Hotova);
  EXPECT_TRUE(v_.Mesto().StejneJako(mestoUlohy_));
}

TEST_F(Priprava, MissingFileIsReportedAndTheRestGoesOn) {
  fs::remove(druha_ / "Úlohy" / "Město.mes");
  EXPECT_EQ(Priprav(0, true, true), VysledekPripravy::Hotova);
  ASSERT_EQ(hostitel_.zpravy.size(), 2u);
  EXPECT_EQ(hostitel_.zpravy[1].druh, DruhZpravy::Informace);
  EXPECT_EQ(hostitel_.zpravy[1].text, zpravy::Neexistuje + "\n" + (druha_ / "Úlohy" / "Město.mes").string());
  EXPECT_TRUE(v_.Mesto().StejneJako(mestoReseni_));
}

// A task that builds on an earlier one starts with that task's commands, in
// its own city, and nothing of it counts as unsaved work; with the sample
// solution asked for, the solution wins.
TEST_F(Priprava, StartingProjectGivesItsCommandsUnderTheTasksCity) {
  Zapis(druha_ / "SBIRKA.TXT", ZUtf8("+++\r\nNavazuje\r\nPopis\r\n~Úlohy\\Město.mes\r\n~\r\n"
                                     "~Úlohy\\Řešení.vok\r\n+++\r\n***\r\n"));
  sbirka_ = *OtevriSbirku({prvni_, druha_}, hostitel_);
  EXPECT_EQ(Priprav(0, true, false), VysledekPripravy::Hotova);
  EXPECT_EQ(v_.Pamet().Radky(), (std::vector<Text>{"", "TAM", "  KROK", "KONEC"}));
  EXPECT_TRUE(v_.Pamet().JeZnamy("TAM"));
  EXPECT_TRUE(v_.Mesto().StejneJako(mestoUlohy_));
  EXPECT_EQ(v_.Dokument().JmenoProjektu, "Prog1");
  EXPECT_FALSE(v_.NeulozenaPrace());

  // Without the task's city the starting project's city stays.
  EXPECT_EQ(Priprav(0, false, false), VysledekPripravy::Hotova);
  EXPECT_TRUE(v_.Mesto().StejneJako(mestoReseni_));

  // A damaged starting project ends the preparation before the city.
  Zapis(druha_ / "Úlohy" / "Řešení.vok", "nic\r\n");
  EXPECT_EQ(Priprav(0, true, false), VysledekPripravy::Prerusena);
  EXPECT_TRUE(PrazdnyProjekt());
  EXPECT_FALSE(v_.Mesto().StejneJako(mestoUlohy_)) << "the task's city is not loaded";
}

TEST_F(Priprava, DamagedFileEndsThePreparationAtThatStep) {
  Zapis(druha_ / "Úlohy" / "Město.mes", "5\r\n");
  EXPECT_EQ(Priprav(0, true, true), VysledekPripravy::Prerusena);
  ASSERT_EQ(hostitel_.zpravy.size(), 2u);
  EXPECT_EQ(hostitel_.zpravy[1].druh, DruhZpravy::Chyba);
  // The new project was made; the solution was not loaded after the error.
  EXPECT_TRUE(PrazdnyProjekt());
}

}  // namespace
}  // namespace vokin
