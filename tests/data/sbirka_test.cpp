// The shipped task collection: its format, its files, and every sample
// solution reaching its target city from its task's city. Read by the core's
// own reader, as the collection dialog reads it.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "priprava_ulohy.h"
#include "tasks/otevreni_sbirky.h"
#include "tasks/sbirka.h"
#include "soubory_dat.h"

namespace vokin::testy {
namespace {

struct RadekUcitele {
  std::string cislo, prikaz, mesto, reseni, cil;
};

// The manifest's lines in order: a task's first line is the pupil's city,
// its further cities follow on lines with the same number.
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

// The lines of the manifest that belong to task n (from 1).
std::vector<RadekUcitele> MestaUlohy(const std::vector<RadekUcitele>& seznam, size_t n) {
  std::vector<RadekUcitele> mesta;
  for (const auto& r : seznam)
    if (std::stoul(r.cislo) == n) mesta.push_back(r);
  return mesta;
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
TEST_F(Sbirka, AsponTricetUlohSeSouboryPresnehoJmena) {
  EXPECT_GE(ulohy_.size(), 30u);
  for (const auto& u : ulohy_) {
    SCOPED_TRACE(DoUtf8(u.nazev));
    EXPECT_FALSE(u.nazev.empty());
    EXPECT_TRUE(ExistujePresne(u.souborMesta)) << u.souborMesta;
    EXPECT_TRUE(ExistujePresne(u.souborReseni)) << u.souborReseni;
    if (!u.souborProjektu.empty()) {
      EXPECT_TRUE(ExistujePresne(u.souborProjektu)) << u.souborProjektu;
    }
  }
}

// Every task is checked in the pupil's city and at least two more, all with
// the same command and sample; the pupil's city comes first.
TEST_F(Sbirka, SeznamUciteleOdpovidaSbirce) {
  size_t radku = 0;
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    SCOPED_TRACE(DoUtf8(ulohy_[i].nazev));
    const auto mesta = MestaUlohy(ucitel_, i + 1);
    radku += mesta.size();
    ASSERT_GE(mesta.size(), 3u);
    EXPECT_EQ(mesta[0].mesto, ulohy_[i].souborMesta);
    EXPECT_EQ(mesta[0].reseni, ulohy_[i].souborReseni);
    std::set<std::string> ruzna;
    for (const auto& r : mesta) {
      EXPECT_EQ(r.prikaz, mesta[0].prikaz);
      EXPECT_EQ(r.reseni, mesta[0].reseni);
      EXPECT_TRUE(ExistujePresne(r.mesto)) << r.mesto;
      EXPECT_TRUE(ExistujePresne(r.cil)) << r.cil;
      ruzna.insert(CelySoubor(SlozkaDat / r.mesto));
    }
    EXPECT_EQ(ruzna.size(), mesta.size()) << "the cities differ";
  }
  EXPECT_EQ(radku, ucitel_.size()) << "every line belongs to a task, in order";
}

// What the description promises: the command's name, the further cities to
// try, and where the robot ends in the pupil's city, which must be the target's.
TEST_F(Sbirka, PopisJmenujePrikazMestaAKonecRobota) {
  static const char* const smery[] = {"", "východ", "sever", "západ", "jih"};
  const std::regex cilRobota(
      R"(V tomto městě: robot stojí ve sloupci (\d+) zleva, v řadě (\d+) shora, a dívá se na (\S+)\.)");
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    SCOPED_TRACE(DoUtf8(ulohy_[i].nazev));
    const auto mesta = MestaUlohy(ucitel_, i + 1);
    ASSERT_FALSE(mesta.empty());
    std::string popis;
    for (const auto& r : ulohy_[i].zadani) popis += DoUtf8(r) + " ";
    EXPECT_NE(popis.find(mesta[0].prikaz), std::string::npos) << "the command is named";
    EXPECT_NE(popis.find("Cíl: "), std::string::npos);
    for (size_t m = 1; m < mesta.size(); ++m) EXPECT_NE(popis.find(mesta[m].mesto), std::string::npos);
    std::smatch shoda;
    ASSERT_TRUE(std::regex_search(popis, shoda, cilRobota)) << popis;
    const Mesto cil = NactiMesto(SlozkaDat / mesta[0].cil);
    EXPECT_EQ(std::stoi(shoda[1]), cil.X());
    EXPECT_EQ(std::stoi(shoda[2]), cil.Y());
    EXPECT_EQ(shoda[3].str(), smery[cil.Smer()]);
  }
}

// Whether typing the lines and then the command in this city ends without
// any message in exactly the target city.
bool DojdeKCili(HlidanyVokin& h, const std::vector<std::string>& radky, const RadekUcitele& r) {
  for (const auto& radek : radky) h.v.ZpracujRadek(VelkymiPismeny(ZUtf8(radek)));
  return h.hostitel.Texty().empty() && h.v.Mesto().StejneJako(NactiMesto(SlozkaDat / r.cil));
}

// The teacher's check in every city of a task: the sample loaded, the city
// over it, the command run, the city compared with the target. And a pupil
// who ticks both boxes gets the task's city: the city inside the sample is
// the task's.
TEST_F(Sbirka, VzoroveReseniDojdeKCiliVeVsechMestech) {
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    const auto mesta = MestaUlohy(ucitel_, i + 1);
    ASSERT_FALSE(mesta.empty());
    {
      SCOPED_TRACE(mesta[0].reseni);
      HlidanyVokin h;
      ASSERT_EQ(PripravUlohu(h.v, ulohy_[i], SlozkaDat, {.mesto = true, .reseni = true}),
                VysledekPripravy::Hotova);
      EXPECT_TRUE(h.v.Mesto().StejneJako(NactiMesto(SlozkaDat / mesta[0].mesto)))
          << "the solution's city is the task's city";
      EXPECT_FALSE(NactiMesto(SlozkaDat / mesta[0].mesto).StejneJako(NactiMesto(SlozkaDat / mesta[0].cil)))
          << "the command changes the pupil's city";
    }
    for (const auto& r : mesta) {
      SCOPED_TRACE(r.mesto);
      HlidanyVokin h;
      ASSERT_TRUE(h.v.NactiProjekt(SlozkaDat / r.reseni));
      ASSERT_TRUE(h.v.NactiMesto(SlozkaDat / r.mesto));
      ASSERT_TRUE(h.v.Pamet().JeZnamy(ZUtf8(r.prikaz))) << r.prikaz;
      EXPECT_TRUE(DojdeKCili(h, {r.prikaz}, r)) << ::testing::PrintToString(h.hostitel.Texty());
    }
  }
}

// A task that builds on an earlier one starts, as the pupil prepares it
// (the city ticked, not the sample), with that task's commands in its own
// city; its sample keeps every one of them.
TEST_F(Sbirka, ProjektUlohyNeseDrivejsiPrikazy) {
  int navazujicich = 0;
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    if (ulohy_[i].souborProjektu.empty()) continue;
    ++navazujicich;
    SCOPED_TRACE(DoUtf8(ulohy_[i].nazev));
    const auto mesta = MestaUlohy(ucitel_, i + 1);
    HlidanyVokin h;
    ASSERT_EQ(PripravUlohu(h.v, ulohy_[i], SlozkaDat, {.mesto = true, .reseni = false}), VysledekPripravy::Hotova);
    // Nothing unsaved: no question, no other message.
    EXPECT_EQ(h.hostitel.Texty().size(), 0u);
    EXPECT_TRUE(h.v.Mesto().StejneJako(NactiMesto(SlozkaDat / mesta.at(0).mesto)));
    const std::vector<Text> zacatek = h.v.Pamet().Seznam();
    EXPECT_GT(zacatek.size(), 4u) << "more than the built-ins";
    HlidanyVokin vzor;
    ASSERT_TRUE(vzor.v.NactiProjekt(SlozkaDat / ulohy_[i].souborReseni));
    for (const Text& prikaz : zacatek) EXPECT_TRUE(vzor.v.Pamet().JeZnamy(prikaz)) << DoUtf8(prikaz);
  }
  EXPECT_GT(navazujicich, 0);
}

// The answer key's typical wrong programs (taught over the project the task
// builds on) each miss the target in at least one city of their task.
TEST_F(Sbirka, TypickeChybneReseniNeprojdeKontrolou) {
  const auto spatne = PrikladyUcebnice(CelySoubor(SlozkaUcebnice / "ucitel-klic.htm"), "spatne");
  std::set<size_t> ulohySChybou;
  for (const auto& p : spatne) {
    SCOPED_TRACE(p.data.at("uloha") + ": " + p.data.at("proc"));
    const size_t n = std::stoul(p.data.at("uloha"));
    ulohySChybou.insert(n);
    const auto mesta = MestaUlohy(ucitel_, n);
    ASSERT_FALSE(mesta.empty());
    bool vsude = true;
    for (const auto& r : mesta) {
      HlidanyVokin h;
      if (p.data.count("zaklad")) {
        ASSERT_TRUE(h.v.NactiProjekt(SlozkaDat / p.data.at("zaklad")));
      }
      ASSERT_TRUE(h.v.NactiMesto(SlozkaDat / r.mesto));
      auto radky = p.radky;
      radky.push_back(r.prikaz);
      vsude = vsude && DojdeKCili(h, radky, r);
    }
    EXPECT_FALSE(vsude) << "the wrong program passes the check";
  }
  EXPECT_EQ(ulohySChybou.size(), ulohy_.size()) << "every task has a typical wrong program";
}

// Every kind of task a class needs is in the collection (the teacher's table).
TEST_F(Sbirka, KazdyDruhUlohyMaUlohu) {
  const std::string plan = CelySoubor(SlozkaUcebnice / "ucitel.htm");
  std::set<std::string> druhy;
  const std::regex druh(R"re(<tr data-druh="([^"]+)")re");
  for (auto it = std::sregex_iterator(plan.begin(), plan.end(), druh); it != std::sregex_iterator(); ++it)
    druhy.insert((*it)[1]);
  for (const char* potrebny : {"čtení programu", "hledání chyby", "pořadí řádků", "jeden program pro více měst",
                               "vzor", "počítání se značkami", "překážky", "sledování stopy", "úklid celého města",
                               "stavba města", "podmínka KDYZ", "volání sebe sama"})
    EXPECT_TRUE(druhy.count(potrebny)) << potrebny;
  EXPECT_EQ(static_cast<size_t>(
                std::distance(std::sregex_iterator(plan.begin(), plan.end(), druh), std::sregex_iterator())),
            ulohy_.size())
      << "a row for every task";
}

// The textbook teaches the ideas on other things than the tasks: no example,
// typed as it stands into every city of a task (the task's project under it),
// with its own command or the task's, reaches all of that task's targets.
TEST_F(Sbirka, PrikladUcebniceNeresiUlohu) {
  const auto priklady = PrikladyUcebnice(CelySoubor(SlozkaUcebnice / "vok98kni.htm"));
  ASSERT_FALSE(priklady.empty());
  for (size_t i = 0; i < ulohy_.size(); ++i) {
    const auto mesta = MestaUlohy(ucitel_, i + 1);
    for (const auto& p : priklady) {
      SCOPED_TRACE(DoUtf8(ulohy_[i].nazev) + " / " + p.radky.front());
      for (const bool svymPrikazem : {true, false}) {
        if (svymPrikazem && !p.data.count("spust")) continue;
        bool vsude = true;
        for (const auto& r : mesta) {
          HlidanyVokin h;
          ASSERT_EQ(PripravUlohu(h.v, ulohy_[i], SlozkaDat, {.mesto = true, .reseni = false}),
                    VysledekPripravy::Hotova);
          ASSERT_TRUE(h.v.NactiMesto(SlozkaDat / r.mesto));
          // A project that already holds the command (a program to read
          // or to mend) is the task's, not the textbook's.
          if (!svymPrikazem && h.v.Pamet().JeZnamy(ZUtf8(r.prikaz))) {
            vsude = false;
            break;
          }
          h.hostitel.zpravy.clear();
          auto radky = p.radky;
          radky.push_back(svymPrikazem ? p.data.at("spust") : r.prikaz);
          vsude = vsude && DojdeKCili(h, radky, r);
          if (!vsude) break;
        }
        EXPECT_FALSE(vsude) << "the example solves the task";
      }
    }
  }
}

}  // namespace
}  // namespace vokin::testy
