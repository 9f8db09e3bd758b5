// The file dialog's lists, read as bytes: names copied from school computers
// in Windows-1250 are listed, found when typed and kept byte for byte.
#include "files/vypis_slozky.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "falesny_hostitel.h"
#include "docasna_slozka.h"
#include "files/nazvy.h"
#include "vokin.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;

// "úloha.vok" and "Úkoly" as Windows-1250 writes them.
const std::string Uloha1250 = "\xFAloha.vok";
const std::string Ukoly1250 = "\xDAkoly";

std::vector<std::string> Zobrazeni(const std::vector<PolozkaSlozky>& polozky) {
  std::vector<std::string> v;
  for (const auto& p : polozky) v.push_back(p.zobrazeni);
  return v;
}

class VypisSlozky : public testy::DocasnaSlozka {};

TEST_F(VypisSlozky, Windows1250NamesAreListedDecodedAndMarkedOnlyBesideTheirUtf8Twin) {
  Zapis(slozka_ / Uloha1250, "1250");
  Zapis(slozka_ / "\xE8\x61p.mes", "cap");  // "čap.mes"
  Zapis(slozka_ / "čap.mes", "utf8");
  Zapis(slozka_ / "Beta.VOK", "b");
  Zapis(slozka_ / ".skryty.vok", "h");
  fs::create_directory(slozka_ / Ukoly1250);
  fs::create_directory(slozka_ / "archiv");
  mkfifo((slozka_ / "roura.vok").c_str(), 0600);
  fs::create_symlink("neni.vok", slozka_ / "visici.vok");

  const ObsahSlozky vse = PrectiSlozku(slozka_, Maska("*.*"));
  EXPECT_EQ(Zobrazeni(vse.soubory),
            (std::vector<std::string>{"Beta.VOK", "úloha.vok", "čap.mes", "čap.mes (Windows-1250)"}));
  EXPECT_EQ(Zobrazeni(vse.slozky), (std::vector<std::string>{"archiv", "Úkoly"}));
  EXPECT_EQ(vse.soubory[1].jmeno, Uloha1250);
  EXPECT_EQ(vse.soubory[3].jmeno, "\xE8\x61p.mes");
  EXPECT_EQ(vse.slozky[1].jmeno, Ukoly1250);

  // Masks match the shown spelling, without regard to case.
  EXPECT_EQ(Zobrazeni(PrectiSlozku(slozka_, Maska("Ú*.VOK")).soubory), (std::vector<std::string>{"úloha.vok"}));
  EXPECT_EQ(Zobrazeni(PrectiSlozku(slozka_, Maska("*.vok")).soubory),
            (std::vector<std::string>{"Beta.VOK", "úloha.vok"}));
}

TEST_F(VypisSlozky, PathsShowEveryPartDecodedWhereItIsNoUtf8) {
  EXPECT_EQ(ZobrazeniCesty("/home/Дмитрий/škola"), "/home/Дмитрий/škola");
  EXPECT_EQ(ZobrazeniCesty("/home/zak/" + Ukoly1250 + "/" + Uloha1250), "/home/zak/Úkoly/úloha.vok");
  EXPECT_EQ(ZobrazeniCesty(Ukoly1250 + "/"), "Úkoly/");
}

// Typed as the list shows it, the Windows-1250 file is the one loaded; saved
// back through its listed name, the name's bytes on disk stay as they were.
TEST_F(VypisSlozky, AWindows1250FileIsOpenedAndSavedBackUnderItsOwnBytes) {
  testy::FalesnyHostitel hostitel;
  Vokin v{hostitel, {.kreslit = false}};
  v.Start();
  for (const char* r : {"POCHOP TAM", "KROK", "KONEC"}) v.ZpracujRadek(r);
  fs::create_directory(slozka_ / Ukoly1250);
  const fs::path soubor = slozka_ / Ukoly1250 / Uloha1250;
  ASSERT_TRUE(v.UlozProjekt(slozka_ / "p.vok"));
  fs::rename(slozka_ / "p.vok", soubor);
  EXPECT_EQ(DohledejVelikostPismen(slozka_ / "Úkoly" / "ÚLOHA.VOK"), soubor);

  // Typed as the list shows it.
  Vokin jiny{hostitel, {.kreslit = false}};
  jiny.Start();
  ASSERT_TRUE(jiny.NactiProjekt(slozka_ / "úkoly" / "úloha.vok")) << hostitel.Texty().back();
  jiny.ZpracujRadek("TAM");
  ASSERT_EQ(jiny.Mesto().X(), 2);
  // Chosen from the list: saved under the listed bytes, over the file itself.
  const ObsahSlozky obsah = PrectiSlozku(slozka_ / Ukoly1250, Maska("*.vok"));
  ASSERT_EQ(obsah.soubory.size(), 1u);
  ASSERT_TRUE(jiny.PrijmiJmeno(RezimDialogu::UlozeniProjektu, slozka_ / Ukoly1250, obsah.soubory[0].jmeno));
  std::vector<std::string> jmena;
  for (const auto& p : fs::directory_iterator(slozka_ / Ukoly1250)) jmena.push_back(p.path().filename());
  EXPECT_EQ(jmena, std::vector<std::string>{Uloha1250});
  ASSERT_TRUE(v.NactiProjekt(soubor));
  EXPECT_EQ(v.Mesto().X(), 2);
}

}  // namespace
}  // namespace vokin
