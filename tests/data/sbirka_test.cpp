// The shipped task collection: its format, its files, and every sample
// solution reaching its target city from its task's city. Read by the core's
// own reader, as the collection dialog reads it.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "tasks/priprava.h"
#include "tasks/sbirka.h"
#include "soubory_dat.h"

namespace vokin::testy {
namespace {

struct RadekUcitele {
  std::string cislo, prikaz, mesto, reseni, cil;
};

std::vector<RadekUcitele> CtiSeznamUcitele() {
  std::vector<RadekUcitele> seznam;
  std::istringstream vstup(CelySoubor(SlozkaDat / "ucitele.txt"));
  std::string radek;
  while (std::getline(vstup, radek)) {
    if (radek.empty() || radek[0] == '#') continue;
    std::vector<std::string> sloupce;
    std::istringstream r(radek);
    for (std::string s; std::getline(r, s, '\t');) sloupce.push_back(s);
    EXPECT_EQ(sloupce.size(), 5u) << radek;
    if (sloupce.size() == 5) seznam.push_back({sloupce[0], sloupce[1], sloupce[2], sloupce[3], sloupce[4]});
  }
  return seznam;
}

// The file named exactly so: the listing of its folder must hold this very
// name, not one that differs in letter case only.
bool ExistujePresne(const std::filesystem::path& relativni) {
  const auto cesta = SlozkaDat / relativni;
  if (!std::filesystem::is_directory(cesta.parent_path())) return false;
  for (const auto& polozka : std::filesystem::directory_iterator(cesta.parent_path()))
    if (polozka.path().filename() == cesta.filename()) return polozka.is_regular_file();
  return false;
}

Mesto NactiMesto(const std::filesystem::path& cesta) {
  Mesto m;
  const auto chyba = CtiTextMesta(CelySoubor(cesta), m);
  EXPECT_FALSE(chyba) << cesta << ": " << DoUtf8(chyba.value_or(""));
  return m;
}

class Sbirka : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string obsah = CelySoubor(SlozkaDat / "SBIRKA.TXT");
    std::vector<std::string> radky;
    ASSERT_TRUE(RadkyCrLf(obsah, radky)) << "every line ends with CR LF";
    const auto chyba = CtiSbirku(obsah, ulohy_);
    ASSERT_FALSE(chyba) << DoUtf8(*chyba);
    ucitel_ = CtiSeznamUcitele();
  }
  std::vector<Uloha> ulohy_;
  std::vector<RadekUcitele> ucitel_;
};

// Named exactly as on disk, letter case included: the look-up's case
// fallback is for files copied from elsewhere, not for the shipped ones.
TEST_F(Sbirka, AsponDvacetUlohSeSouboryPresnehoJmena) {
  EXPECT_GE(ulohy_.size(), 20u);
  for (const auto& u : ulohy_) {
    SCOPED_TRACE(DoUtf8(u.nazev));
    EXPECT_FALSE(u.nazev.empty());
    EXPECT_TRUE(ExistujePresne(u.souborMesta)) << u.souborMesta;
    EXPECT_TRUE(ExistujePresne(u.souborReseni)) << u.souborReseni;
  }
}

TEST_F(Sbirka, SeznamUciteleOdpovidaSbirce) {
  ASSERT_EQ(ucitel_.size(), ulohy_.size());
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    SCOPED_TRACE(DoUtf8(ulohy_[i].nazev));
    EXPECT_EQ(std::stoul(ucitel_[i].cislo), i + 1);
    EXPECT_EQ(ucitel_[i].mesto, ulohy_[i].souborMesta);
    EXPECT_EQ(ucitel_[i].reseni, ulohy_[i].souborReseni);
    EXPECT_TRUE(ExistujePresne(ucitel_[i].cil)) << ucitel_[i].cil;
  }
}

// What the description promises: the command's name, and the field and the
// heading in which the robot ends, which must be the target's.
TEST_F(Sbirka, PopisJmenujePrikazAKonecRobota) {
  ASSERT_EQ(ucitel_.size(), ulohy_.size());
  static const char* const smery[] = {"", "východ", "sever", "západ", "jih"};
  const std::regex cilRobota(R"(Cíl: robot stojí ve sloupci (\d+) zleva, v řadě (\d+) shora, a dívá se na (\S+)\.)");
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    SCOPED_TRACE(DoUtf8(ulohy_[i].nazev));
    std::string popis;
    for (const auto& r : ulohy_[i].zadani) popis += DoUtf8(r) + " ";
    EXPECT_NE(popis.find(ucitel_[i].prikaz), std::string::npos) << "the command is named";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(popis, m, cilRobota)) << popis;
    const Mesto cil = NactiMesto(SlozkaDat / ucitel_[i].cil);
    EXPECT_EQ(std::stoi(m[1]), cil.X);
    EXPECT_EQ(std::stoi(m[2]), cil.Y);
    EXPECT_EQ(m[3].str(), smery[cil.Smer]);
  }
}

// The teacher's check: the solution loaded, the task's city over it, the
// command run, the city compared with the target. And a pupil who ticks both
// boxes gets the task's city too: the city inside the solution is the task's.
TEST_F(Sbirka, VzoroveReseniDojdeKCili) {
  ASSERT_EQ(ucitel_.size(), ulohy_.size());
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    const RadekUcitele& r = ucitel_[i];
    SCOPED_TRACE(r.reseni);
    HlidanyVokin h;
    ASSERT_EQ(PripravUlohu(h.v, ulohy_[i], SlozkaDat, {.mesto = true, .reseni = true}), VysledekPripravy::Hotova);
    const Mesto mestoUlohy = NactiMesto(SlozkaDat / r.mesto);
    EXPECT_TRUE(h.v.mesto.StejneJako(mestoUlohy)) << "the solution's city is the task's city";
    h.hostitel.zpravy.clear();  // the question before the new project
    ASSERT_TRUE(h.v.NactiMesto(SlozkaDat / r.mesto));
    ASSERT_TRUE(h.v.pamet.JeZnamy(ZUtf8(r.prikaz))) << r.prikaz;
    h.v.ZpracujRadek(ZUtf8(r.prikaz));
    EXPECT_TRUE(h.hostitel.Texty().empty()) << h.hostitel.Texty().front();
    EXPECT_FALSE(h.v.mesto.StejneJako(mestoUlohy)) << "the command changes the city";
    EXPECT_TRUE(h.v.mesto.StejneJako(NactiMesto(SlozkaDat / r.cil)));
  }
}

}  // namespace
}  // namespace vokin::testy
