// Every task of the shipped teachers' manifest in all its cities: the sample
// solution reaches every target without a failure on the way, and a program
// written for the pupil's city alone fails in some other city.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "files/projekt_soubor.h"
#include "soubory_dat.h"
#include "tasks/kontrola.h"
#include "tasks/ucitele.h"

namespace vokin::testy {
namespace {

constexpr int64_t LimitAkci = 1'000'000;

std::vector<UlohaUcitele> UlohyUcitele() {
  std::vector<UlohaUcitele> ulohy;
  const auto chyba = CtiUlohyUcitele(CelySoubor(SlozkaDat / "ucitele.txt"), SlozkaDat, ulohy);
  EXPECT_FALSE(chyba) << DoUtf8(chyba.value_or(""));
  return ulohy;
}

// A shipped city or project, read by the core's own reader.
template <typename Obsah, typename Cteni>
Obsah Nacti(const std::filesystem::path& cesta, Cteni cteni) {
  Obsah obsah;
  const auto chyba = cteni(CelySoubor(cesta), obsah);
  EXPECT_FALSE(chyba) << cesta << ": " << DoUtf8(chyba.value_or(""));
  return obsah;
}
Mesto NactiMesto(const std::filesystem::path& cesta) { return Nacti<Mesto>(cesta, CtiTextMesta); }
Projekt NactiProjekt(const std::filesystem::path& cesta) { return Nacti<Projekt>(cesta, CtiTextProjektu); }

Text Prikaz(const UlohaUcitele& u) { return ZUtf8(u.prikaz); }

// The target of a city: its file, or what the sample solution leaves there.
Mesto Cil(const UlohaUcitele& u, const MestoUlohy& m) {
  if (m.cil) return NactiMesto(*m.cil);
  return SpustVMeste(NactiProjekt(u.reseni), Prikaz(u), NactiMesto(m.mesto), LimitAkci).konec;
}

// A project that teaches the task's command as these lines (UTF-8).
Projekt Nauc(const UlohaUcitele& u, const std::vector<std::string>& radky) {
  HlidanyVokin h;
  h.v.ZpracujRadek("POCHOP " + Prikaz(u));
  for (const auto& r : radky) h.v.ZpracujRadek(ZUtf8(r));
  h.v.ZpracujRadek("KONEC");
  EXPECT_TRUE(h.hostitel.Texty().empty()) << h.hostitel.Texty().front();
  return {h.v.Pamet().Seznam(), h.v.Pamet().Radky(), h.v.Mesto()};
}

// The built-in actions the sample solution performs in the pupil's city, as
// lines: the program a pupil writes who follows the robot on the screen.
std::vector<std::string> AkceVzoru(const UlohaUcitele& u) {
  FalesnyHostitel hostitel;
  Vokin v(hostitel, {.kreslit = false});
  v.Start();
  const Projekt reseni = NactiProjekt(u.reseni);
  v.PrevezmiProjekt({reseni.seznam, reseni.radky, NactiMesto(u.mesta.front().mesto)});
  std::vector<std::string> akce;
  Mesto pred = v.Mesto();
  hostitel.priProdleve = [&] {
    const Mesto& m = v.Mesto();
    if (m.X() != pred.X() || m.Y() != pred.Y())
      akce.push_back("KROK");
    else if (m.Smer() != pred.Smer())
      akce.push_back("VLEVO VBOK");
    else if (m.KodVokina() != pred.KodVokina())
      akce.push_back(m.KodVokina() > pred.KodVokina() || pred.KodVokina() == Prazdne ? "POLOZ" : "ZVEDNI");
    pred = m;
  };
  v.ZpracujRadek(Prikaz(u));
  return akce;
}

TEST(MestaUloh, VzoroveReseniDojdeKCiliVKazdemMeste) {
  for (const auto& u : UlohyUcitele()) {
    const Projekt reseni = NactiProjekt(u.reseni);
    for (const auto& m : u.mesta) {
      SCOPED_TRACE(u.cislo + " " + m.mesto.string());
      BehVMeste beh = SpustVMeste(reseni, Prikaz(u), NactiMesto(m.mesto), LimitAkci);
      Porovnej(beh, Cil(u, m));
      EXPECT_EQ(beh.vysledek, VysledekBehu::Spravne) << DoUtf8(beh.zprava);
    }
  }
}

// The tasks whose texts say that a distance, a heading or a pile must not
// matter, by their commands: a program hard-coded for the pupil's city (the
// ones teachers quoted, and the sample solution's own actions replayed
// blindly) fails in one of the task's cities at least.
TEST(MestaUloh, ProgramJenProMestoZakaNekdeSelze) {
  const std::map<std::string, std::vector<std::string>> citovane = {
      {"KE ZDI", {"KROK", "KROK", "KROK", "KROK", "KROK"}},
      {"NAJDI", {"OPAKUJ 6", "KROK", "KONEC"}},
      {"NA SEVER", {"VLEVO VBOK", "VLEVO VBOK", "VLEVO VBOK"}},
      {"SEBER VSE", {"OPAKUJ 9", "ZVEDNI", "KONEC"}},
  };
  const std::vector<std::string> ulohy = {"KE ZDI", "NAJDI",      "NA SEVER", "SEBER VSE", "OBVOD",
                                          "DOMU",   "TAM A ZPET", "ZDVOJ",    "DOPROSTRED"};
  size_t nalezeno = 0;
  for (const auto& u : UlohyUcitele()) {
    const std::string prikaz = u.prikaz;
    if (std::find(ulohy.begin(), ulohy.end(), prikaz) == ulohy.end()) continue;
    ++nalezeno;
    std::vector<std::vector<std::string>> programy{AkceVzoru(u)};
    if (citovane.count(prikaz)) programy.push_back(citovane.at(prikaz));
    for (const auto& program : programy) {
      SCOPED_TRACE(u.cislo + ": " + std::to_string(program.size()) + " lines, first " + program.front());
      const Projekt projekt = Nauc(u, program);
      bool selhal = false;
      for (const auto& m : u.mesta) {
        BehVMeste beh = SpustVMeste(projekt, Prikaz(u), NactiMesto(m.mesto), LimitAkci);
        Porovnej(beh, Cil(u, m));
        selhal = selhal || beh.vysledek != VysledekBehu::Spravne;
      }
      EXPECT_TRUE(selhal) << "passes in all " << u.mesta.size() << " cities";
    }
  }
  EXPECT_EQ(nalezeno, ulohy.size()) << "a named task is missing from the manifest";
}

}  // namespace
}  // namespace vokin::testy
