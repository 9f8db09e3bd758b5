// The shipped task collection: its format, its files, and every sample
// solution reaching its target city from its task's city.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "soubory_dat.h"

namespace vokin::testy {
namespace {

struct Uloha {
  std::string nazev;
  std::vector<std::string> popis;  // UTF-8
  std::string mesto;
  std::string reseni;
};

// Read as the collection dialog reads it: the preamble up to the first "+++",
// then title, description up to the "~" line, the solution line, a gap.
std::vector<Uloha> CtiSbirku(const std::vector<std::string>& radky, bool& konecNalezen) {
  std::vector<Uloha> ulohy;
  konecNalezen = false;
  size_t i = 0;
  while (i < radky.size() && radky[i] != "+++") ++i;
  while (i + 1 < radky.size()) {
    ++i;  // past "+++"
    if (radky[i] == "***") {
      konecNalezen = true;
      break;
    }
    Uloha u{DoUtf8(radky[i++]), {}, {}, {}};
    while (i < radky.size() && (radky[i].empty() || radky[i][0] != '~')) u.popis.push_back(DoUtf8(radky[i++]));
    if (i + 1 >= radky.size()) break;
    u.mesto = radky[i].substr(1);
    u.reseni = radky[i + 1].size() > 1 ? radky[i + 1].substr(1) : "";
    ulohy.push_back(u);
    i += 2;
    while (i < radky.size() && radky[i] != "+++") ++i;
  }
  return ulohy;
}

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
    std::vector<std::string> radky;
    ASSERT_TRUE(RadkyCrLf(CelySoubor(SlozkaDat / "SBIRKA.TXT"), radky)) << "every line ends with CR LF";
    ulohy_ = CtiSbirku(radky, konec_);
    ucitel_ = CtiSeznamUcitele();
  }
  std::vector<Uloha> ulohy_;
  bool konec_ = false;
  std::vector<RadekUcitele> ucitel_;
};

TEST_F(Sbirka, MaKonecAAsponDvacetUlohSeSoubory) {
  EXPECT_TRUE(konec_) << "the collection ends with +++ and ***";
  EXPECT_GE(ulohy_.size(), 20u);
  for (const auto& u : ulohy_) {
    SCOPED_TRACE(u.nazev);
    EXPECT_FALSE(u.nazev.empty());
    EXPECT_TRUE(ExistujePresne(u.mesto)) << u.mesto;
    EXPECT_TRUE(ExistujePresne(u.reseni)) << u.reseni;
    EXPECT_EQ(u.mesto.find('\\'), std::string::npos);
  }
}

TEST_F(Sbirka, SeznamUciteleOdpovidaSbirce) {
  ASSERT_EQ(ucitel_.size(), ulohy_.size());
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    SCOPED_TRACE(ulohy_[i].nazev);
    EXPECT_EQ(std::stoul(ucitel_[i].cislo), i + 1);
    EXPECT_EQ(ucitel_[i].mesto, ulohy_[i].mesto);
    EXPECT_EQ(ucitel_[i].reseni, ulohy_[i].reseni);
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
    SCOPED_TRACE(ulohy_[i].nazev);
    std::string popis;
    for (const auto& r : ulohy_[i].popis) popis += r + " ";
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
// command run, the city compared with the target. And ticking both boxes
// gives the task's city too: the city inside the solution is the task's.
TEST_F(Sbirka, VzoroveReseniDojdeKCili) {
  ASSERT_EQ(ucitel_.size(), ulohy_.size());
  for (const auto& r : ucitel_) {
    SCOPED_TRACE(r.reseni);
    HlidanyVokin h;
    ASSERT_TRUE(h.v.NactiProjekt(SlozkaDat / r.reseni));
    const Mesto mestoUlohy = NactiMesto(SlozkaDat / r.mesto);
    EXPECT_TRUE(h.v.mesto.StejneJako(mestoUlohy)) << "the solution's city is the task's city";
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
