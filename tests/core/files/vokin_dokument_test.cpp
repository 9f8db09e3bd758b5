// The project and city commands and the file dialog's accept, as the pupil
// meets them: proposed names, questions, messages, what changes and what not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "falesny_hostitel.h"
#include "zpravy.h"
#include "cp1250.h"
#include "docasna_slozka.h"
#include "vokin.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;
namespace zpravy = testy::zpravy;
using R = RezimDialogu;

// Each test gets a fresh temporary folder, slozka_, and a Vokin wired to the fake host h_. The
// tests read the host's recorded dialogs and messages and steer its answers to questions through
// odpovedAno.
class Dokumenty : public testy::DocasnaSlozka {
 protected:
  void SetUp() override {
    // The base SetUp runs first so the folder exists before the program starts. Every test assumes
    // a started Vokin, for example the initial project name Prog1.
    DocasnaSlozka::SetUp();
    v_.Start();
  }
  void Napis(std::initializer_list<const char*> radky) {
    // Lines are fed in order as if typed one after another, because a definition such as POCHOP
    // TAM, KROK, KONEC only takes shape across several lines.
    for (const char* r : radky) v_.ZpracujRadek(r);
  }
  // Accepts a typed name in the dialog as if the dialog showed slozka_. It returns false when the
  // name is refused, the question is declined, or the operation fails.
  bool Prijmi(R rezim, const std::string& jmeno) { return v_.PrijmiJmeno(rezim, slozka_, jmeno); }
  // Gives "" when there is no message, so comparisons never read past an empty vector.
  std::string PosledniZprava() const { return h_.zpravy.empty() ? "" : h_.zpravy.back().text; }
  // A city file of the given height with the robot somewhere in the middle.
  void MestoVysky(const fs::path& cesta, int vyska) {
    std::string s = "4\r\n" + std::to_string(vyska) + "\r\n";
    for (int i = 0; i < vyska; ++i) s += "z 1 \r\n";
    Zapis(cesta, s + "2\r\n2\r\n3\r\n");
  }

  // Declared before v_ because members are built in declaration order and v_ is built from h_.
  testy::FalesnyHostitel h_;
  Vokin v_{h_, {.kreslit = false}};
};

TEST_F(Dokumenty, MenuCommandsOpenTheDialogWithTheModesNameBox) {
  // The four menu commands are called in this order, and the host records one dialog for each in
  // the same order.
  v_.Ulozit();
  v_.Otevrit();
  v_.UlozitMesto();
  v_.NacistMesto();
  // Saving proposes a default name (Prog1, Mesto1) and loading proposes a mask (*.vok, *.mes).
  EXPECT_EQ(h_.dialogy, (std::vector<std::pair<R, std::string>>{{R::UlozeniProjektu, "Prog1"},
                                                                {R::NacteniProjektu, "*.vok"},
                                                                {R::UlozeniMesta, "Mesto1"},
                                                                {R::NacteniMesta, "*.mes"}}));
  EXPECT_EQ(Popis(R::UlozeniMesta).titulek, "Uložení města");
  // A title together with its button text picks a mode; a button that does not belong to the title
  // gives nullopt.
  EXPECT_EQ(RezimPodleTitulku("Načtení", "Načíst"), R::NacteniProjektu);
  EXPECT_EQ(RezimPodleTitulku("Načtení", "Uložit"), std::nullopt);
}

TEST_F(Dokumenty, SavingANameWithoutExtensionWritesItInTheDialogsFolder) {
  // With no extension typed, the mode's .vok is appended and the file lands in the dialog's
  // folder.
  ASSERT_TRUE(Prijmi(R::UlozeniProjektu, "Prog1"));
  EXPECT_TRUE(fs::is_regular_file(slozka_ / "Prog1.vok"));
  EXPECT_EQ(v_.Dokument().JmenoProjektu, "Prog1.vok");
  // The subfolder is created so that the typed path through it exists.
  fs::create_directory(slozka_ / "domov");
  // Backslashes act as separators. The remembered name becomes "domov/../ulice", and the file is
  // written as "ulice" in the folder itself, with no .mes added.
  ASSERT_TRUE(Prijmi(R::UlozeniMesta, "domov\\..\\ulice"));
  EXPECT_TRUE(fs::is_regular_file(slozka_ / "ulice"));
  EXPECT_EQ(v_.Dokument().JmenoMesta, "domov/../ulice");
  // A successful save shows nothing.
  EXPECT_TRUE(h_.zpravy.empty());
}

TEST_F(Dokumenty, ANameWithAMaskOrEmptyIsRefusedAndRemembersNothing) {
  // An empty name and names with * or ? are each refused with a warning. The loop checks the last
  // message after each one.
  for (const char* jmeno : {"", "*.vok", "prog?"}) {
    EXPECT_FALSE(Prijmi(R::UlozeniProjektu, jmeno));
    EXPECT_EQ(PosledniZprava(), zpravy::Nevyhovujici);
    EXPECT_EQ(h_.zpravy.back().druh, DruhZpravy::Varovani);
  }
  // Still the Prog1 that Start gave, so a refused name is never remembered.
  EXPECT_EQ(v_.Dokument().JmenoProjektu, "Prog1");
}

TEST_F(Dokumenty, DecliningTheOverwriteKeepsTheFileButRemembersTheName) {
  Zapis(slozka_ / "stary.mes", "puvodni");
  h_.odpovedAno = false;
  // An existing file triggers the overwrite confirmation; answering no returns false.
  EXPECT_FALSE(Prijmi(R::UlozeniMesta, "stary"));
  EXPECT_EQ(PosledniZprava(), zpravy::Prepsat);
  EXPECT_EQ(h_.zpravy.back().druh, DruhZpravy::Potvrzeni);
  EXPECT_EQ(Obsah(slozka_ / "stary.mes"), "puvodni");
  // Even though declined, the name is remembered, so the next city save proposes stary.mes.
  EXPECT_EQ(v_.Dokument().JmenoMesta, "stary.mes");
  h_.odpovedAno = true;
  EXPECT_TRUE(Prijmi(R::UlozeniMesta, "stary"));
  // Answering yes overwrites the file with the current city, whose file begins with its 10 by 10
  // size.
  EXPECT_EQ(Obsah(slozka_ / "stary.mes").substr(0, 8), "10\r\n10\r\n");
}

TEST_F(Dokumenty, AFileNobodyMayReadStillGetsTheOverwriteQuestion) {
  Zapis(slozka_ / "zamceny.vok", "puvodni");
  // With every permission removed the file still counts as existing, so the question is asked
  // anyway.
  fs::permissions(slozka_ / "zamceny.vok", fs::perms::none);
  h_.odpovedAno = false;
  EXPECT_FALSE(Prijmi(R::UlozeniProjektu, "zamceny"));
  EXPECT_EQ(PosledniZprava(), zpravy::Prepsat);
}

TEST_F(Dokumenty, ASpecialFileIsRefusedBeforeAnyQuestion) {
  // A pipe, a link pointing at a missing file, and a folder all carry the .vok name.
  ASSERT_EQ(mkfifo((slozka_ / "roura.vok").c_str(), 0666), 0);
  fs::create_symlink(slozka_ / "nikam.vok", slozka_ / "odkaz.vok");
  fs::create_directory(slozka_ / "slozka.vok");
  for (const char* jmeno : {"roura", "odkaz", "slozka"}) {
    // The messages are cleared on each pass so the size check counts only this attempt.
    h_.zpravy.clear();
    EXPECT_FALSE(Prijmi(R::UlozeniProjektu, jmeno));
    ASSERT_EQ(h_.zpravy.size(), 1u) << jmeno;
    EXPECT_EQ(h_.zpravy[0].druh, DruhZpravy::Chyba);
    EXPECT_TRUE(h_.zpravy[0].text.starts_with("Soubor nelze uložit: ")) << h_.zpravy[0].text;
  }
  EXPECT_TRUE(fs::is_fifo(slozka_ / "roura.vok"));
  EXPECT_TRUE(fs::is_symlink(slozka_ / "odkaz.vok"));
}

TEST_F(Dokumenty, LoadingAMissingFileSaysSoAndRemembersTheName) {
  // The robot is moved first, so keeping the city is checked against a state that differs from the
  // start.
  Napis({"KROK"});
  const Mesto pred = v_.Mesto();
  EXPECT_FALSE(Prijmi(R::NacteniMesta, "neni"));
  // The message gives the full path with .mes appended: slozka_/neni.mes.
  EXPECT_EQ(PosledniZprava(), zpravy::Neexistuje + "\n" + (slozka_ / "neni.mes").string());
  EXPECT_EQ(h_.zpravy.back().druh, DruhZpravy::Informace);
  // The typed name is remembered even though nothing was loaded.
  EXPECT_EQ(v_.Dokument().JmenoMesta, "neni.mes");
  EXPECT_TRUE(v_.Mesto().StejneJako(pred));
}

TEST_F(Dokumenty, LoadingFindsAFileCopiedWithCapitals) {
  MestoVysky(slozka_ / "ULICE.MES", 6);
  // Lookup ignores case: typing "ulice" finds ULICE.MES. Height 6 proves that this file was the
  // one read.
  ASSERT_TRUE(Prijmi(R::NacteniMesta, "ulice"));
  EXPECT_EQ(v_.Mesto().VyskaMesta(), 6);
  // The remembered name keeps the typed spelling and a lowercase extension.
  EXPECT_EQ(v_.Dokument().JmenoMesta, "ulice.mes");
}

TEST_F(Dokumenty, ADamagedFileShowsItsErrorAndChangesNothing) {
  Napis({"POCHOP TAM", "KROK", "KONEC", "POLOZ"});
  // A project file that ends after two lines, without a city part.
  Zapis(slozka_ / "rozbity.vok", "2\r\nKROK\r\n");
  const auto seznam = v_.Pamet().Seznam();
  const auto radky = v_.Pamet().Radky();
  const Mesto mesto = v_.Mesto();
  EXPECT_FALSE(Prijmi(R::NacteniProjektu, "rozbity"));
  EXPECT_EQ(h_.zpravy.back().druh, DruhZpravy::Chyba);
  // The list, the memory lines and the city are compared with snapshots taken before the load.
  EXPECT_EQ(v_.Pamet().Seznam(), seznam);
  EXPECT_EQ(v_.Pamet().Radky(), radky);
  EXPECT_TRUE(v_.Mesto().StejneJako(mesto));
}

TEST_F(Dokumenty, NewProjectAnsweredNoChangesNothing) {
  Napis({"POCHOP TAM", "KROK", "KONEC", "POLOZ", "KROK"});
  ASSERT_TRUE(Prijmi(R::UlozeniProjektu, "muj"));
  // POLOZ after the save leaves unsaved work, so starting a new project asks the Ztrata question.
  Napis({"POLOZ"});
  const auto radky = v_.Pamet().Radky();
  const Mesto mesto = v_.Mesto();
  h_.odpovedAno = false;
  EXPECT_FALSE(v_.VytvorNovyProjekt());
  EXPECT_EQ(PosledniZprava(), zpravy::Ztrata);
  EXPECT_EQ(v_.Pamet().Radky(), radky);
  EXPECT_TRUE(v_.Mesto().StejneJako(mesto));
  // Declining keeps even the remembered project name.
  EXPECT_EQ(v_.Dokument().JmenoProjektu, "muj.vok");
}

TEST_F(Dokumenty, NewProjectProposesProg1AgainButKeepsTheCitysName) {
  ASSERT_TRUE(Prijmi(R::UlozeniProjektu, "muj"));
  ASSERT_TRUE(Prijmi(R::UlozeniMesta, "ulice"));
  ASSERT_TRUE(v_.VytvorNovyProjekt());
  h_.dialogy.clear();
  v_.Ulozit();
  v_.UlozitMesto();
  // The project name falls back to Prog1, while the city keeps the name it was saved under.
  EXPECT_EQ(h_.dialogy, (std::vector<std::pair<R, std::string>>{{R::UlozeniProjektu, "Prog1"},
                                                                {R::UlozeniMesta, "ulice.mes"}}));
}

TEST_F(Dokumenty, NewProjectAndNewCityPutTheRobotInTheBottomRowOfALoadedCity) {
  // Two heights show the row comes from the loaded city: with height 15 the robot ends at Y 15,
  // with 6 at Y 6.
  for (const int vyska : {15, 6}) {
    MestoVysky(slozka_ / "m.mes", vyska);
    ASSERT_TRUE(Prijmi(R::NacteniMesta, "m"));
    ASSERT_TRUE(v_.VytvorNovyProjekt());
    EXPECT_EQ(v_.Mesto().Y(), vyska);
    EXPECT_EQ(v_.Mesto().X(), 1);
    // Cell (1,1) held 'z' in the loaded rows. A blank there shows the new project cleared the city
    // while keeping its size.
    EXPECT_EQ(v_.Mesto().Kod(1, 1), ' ');
    ASSERT_TRUE(Prijmi(R::NacteniMesta, "m"));
    // The city is reloaded first so the new city also starts from the loaded height.
    v_.VytvorNoveMesto();
    EXPECT_EQ(v_.Mesto().Y(), vyska);
  }
}

// Each kind of change makes closing ask; the save, load or new command that
// covers it makes the question go away again.
TEST_F(Dokumenty, ClosingAsksExactlyWhenWorkWouldBeLost) {
  // Each case pairs a change with the command that should cover it. The cases share one Vokin and
  // run in order, so each starts from the state the previous rescue left.
  struct {
    const char* co;
    std::function<void()> zmena;
    std::function<void()> zachrana;
  } const pripady[] = {
      {"robot moved", [&] { Napis({"KROK"}); }, [&] { Prijmi(R::UlozeniMesta, "m"); }},
      {"mark put", [&] { Napis({"POLOZ"}); }, [&] { Prijmi(R::UlozeniProjektu, "p"); }},
      {"command learned",
       [&] {
         Napis({"POCHOP TAM", "KROK", "KONEC"});
       },
       [&] { Prijmi(R::UlozeniProjektu, "p"); }},
      {"definition unfinished", [&] { Napis({"POCHOP SEM"}); }, [&] { v_.VytvorNovyProjekt(false); }},
      {"command taken back",
       [&] {
         Napis({"POCHOP TAM", "KROK", "KONEC"});
         Prijmi(R::UlozeniProjektu, "p");
         Napis({"CHYBA"});
       },
       [&] { Prijmi(R::NacteniProjektu, "p"); }},
      {"city cleared", [&] { Napis({"POLOZ"}); }, [&] { v_.VytvorNoveMesto(); }},
  };
  // Right after Start there is no unsaved work, and closing neither asks nor shows anything.
  EXPECT_FALSE(v_.NeulozenaPrace());
  EXPECT_TRUE(v_.MuzeSkoncit());
  EXPECT_TRUE(h_.zpravy.empty());
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    p.zmena();
    // Each change counts as unsaved work.
    EXPECT_TRUE(v_.NeulozenaPrace());
    h_.odpovedAno = false;
    // Closing then shows a Ztrata warning; answering no keeps the program open, and answering yes
    // lets it close.
    EXPECT_FALSE(v_.MuzeSkoncit());
    EXPECT_EQ(PosledniZprava(), zpravy::Ztrata);
    EXPECT_EQ(h_.zpravy.back().druh, DruhZpravy::Varovani);
    h_.odpovedAno = true;
    EXPECT_TRUE(v_.MuzeSkoncit());
    // The rescue must clear the unsaved state, or the next case would start already dirty.
    p.zachrana();
    EXPECT_FALSE(v_.NeulozenaPrace());
  }
  // Saving only the city leaves learned commands unsaved.
  Napis({"POCHOP ZPET", "KROK", "KONEC"});
  Prijmi(R::UlozeniMesta, "m");
  // The new command lives only in the project, so the state stays unsaved after a city-only save.
  EXPECT_TRUE(v_.NeulozenaPrace());
  // A change undone by hand is no change.
  Prijmi(R::UlozeniProjektu, "p");
  // Four left turns bring the robot back to the heading saved in p, so nothing differs from the
  // file.
  Napis({"VLEVO VBOK", "VLEVO VBOK", "VLEVO VBOK", "VLEVO VBOK"});
  EXPECT_FALSE(v_.NeulozenaPrace());
}

TEST_F(Dokumenty, FileCommandsWaitWhileARunIsInProgress) {
  Napis({"POCHOP TAM", "KROK", "KONEC"});
  bool zkouseno = false;
  // The host calls this callback during the run of TAM. The flag makes it try only once even if it
  // is called on every step.
  h_.priProdleve = [&] {
    if (zkouseno) return;
    zkouseno = true;
    // A save, a new project and opening the dialog are all refused while the run is in progress.
    EXPECT_FALSE(Prijmi(R::UlozeniProjektu, "behem"));
    EXPECT_FALSE(v_.VytvorNovyProjekt(false));
    v_.Otevrit();
  };
  Napis({"TAM"});
  EXPECT_TRUE(zkouseno);
  EXPECT_FALSE(fs::exists(slozka_ / "behem.vok"));
  EXPECT_TRUE(h_.dialogy.empty());
  // Five names means the four built-ins plus TAM, so the new project did not happen.
  EXPECT_EQ(v_.Pamet().Seznam().size(), 5u);
}

}  // namespace
}  // namespace vokin
