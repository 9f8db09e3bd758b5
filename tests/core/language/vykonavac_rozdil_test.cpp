// The executor against the executor it replaced (every pass reading memory
// anew): on generated definitions and on damaged memories both must make the
// same actions, show the same messages and leave the same state.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dily.h"
#include "falesny_hostitel.h"
#include "stary_vykonavac.h"

namespace vokin::testy {
namespace {

// The parts themselves: the new executor runs in one world, the oracle in
// the other, on the same robot, drawing and memory. The fake host's hooks
// write down everything a run shows the outside and stop a run after a
// bounded number of actions the same way for both executors. (Udrzuj comes
// by the clock, so it changes nothing here: a loop without actions ends as
// frozen, after the same count of lines in both.)
struct Svet {
  FalesnyHostitel hostitel;
  Dily d{hostitel, false};
  std::function<void(int)> poAkci;
  std::vector<std::string> zaznam;
  int akci = 0;

  Svet() {
    hostitel.priZprave = [this](const ZaznamZpravy& z) { zaznam.push_back("zprava " + ZUtf8(z.text)); };
    hostitel.priTitulku = [this] { zaznam.push_back("titulek " + ZUtf8(hostitel.titulek)); };
    hostitel.priPripraveBehu = [this] { akci = 0; };
    hostitel.priProdleve = [this] {
      const Mesto& m = d.mesto;
      zaznam.push_back("akce " + std::to_string(m.X()) + "," + std::to_string(m.Y()) + "," +
                       std::to_string(m.Smer()) + "," + m.KodVokina());
      if (++akci >= 400) d.ridici.Stop = true;  // as the action limit stops it, for both alike
      if (poAkci) poAkci(akci);
    };
  }
  Svet(const Svet&) = delete;
  Svet& operator=(const Svet&) = delete;
};

const std::vector<std::string> Podminky = {"JE ZED",   "NENI ZED",  "JE ZNACKA",  "NENI ZNACKA", "JE SEVER",
                                           "NENI JIH", "JE VYCHOD", "NENI ZAPAD", "JE NECO"};

// Definitions as teaching makes them (blocks nested and closed), calling
// earlier names, themselves and sometimes later ones.
class Generator {
 public:
  explicit Generator(uint32_t semeno) : n_(semeno) {}

  void Vytvor(std::vector<Text>& seznam, std::vector<Text>& radky) {
    seznam = {"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI"};
    radky.clear();
    const int definic = 1 + Nahoda(6);
    for (int d = 0; d < definic; ++d) seznam.push_back("P" + std::to_string(d));
    for (int d = 0; d < definic; ++d) {
      radky.push_back("");
      radky.push_back(seznam[static_cast<size_t>(4 + d)]);
      Telo(radky, 2, d, definic, 0);
      radky.push_back("KONEC");
    }
  }

  // Damage of the kinds a hand-edited file brings.
  void Poskod(std::vector<Text>& seznam, std::vector<Text>& radky) {
    const int zmen = Nahoda(5);
    for (int k = 0; k < zmen && !radky.empty(); ++k) {
      const auto i = static_cast<size_t>(Nahoda(static_cast<int>(radky.size())));
      Text& r = radky[i];
      switch (Nahoda(9)) {
        case 0: r.insert(0, "  "); break;
        case 1:
          if (ZacinaNa(r, "  ")) r.erase(0, 2);
          break;
        case 2: radky.erase(radky.begin() + static_cast<long>(i)); break;
        case 3: radky.insert(radky.begin() + static_cast<long>(i), Text(radky[i])); break;
        case 4: r += ' '; break;
        case 5: r.insert(r.size() / 2, Nahoda(2) ? "  " : "\xFF"); break;
        case 6: r = Text(static_cast<size_t>(2 * Nahoda(4)), ' ') + "OPAKUJ " + std::to_string(Nahoda(3)); break;
        case 7:
          seznam.push_back("NIKDE " + std::to_string(k));
          r = "  NIKDE " + std::to_string(k);
          break;
        default:
          if (seznam.size() > 4) seznam.pop_back();
          break;
      }
    }
  }

  int Nahoda(int n) { return static_cast<int>(n_() % static_cast<uint32_t>(n)); }

 private:
  void Telo(std::vector<Text>& radky, int odsazeni, int d, int definic, int hloubka) {
    const Text m(static_cast<size_t>(odsazeni), ' ');
    const int delka = Nahoda(5);
    for (int k = 0; k < delka; ++k) {
      switch (hloubka < 3 ? Nahoda(10) : Nahoda(5)) {
        case 0: radky.push_back(m + "KROK"); break;
        case 1: radky.push_back(m + "VLEVO VBOK"); break;
        case 2: radky.push_back(m + (Nahoda(2) ? "POLOZ" : "ZVEDNI")); break;
        case 3: radky.push_back(m + "P" + std::to_string(Nahoda(std::min(d + 2, definic)))); break;
        case 4: radky.push_back(m + "KROK"); break;
        case 5:
        case 6:
          radky.push_back(m + "OPAKUJ " + std::to_string(1 + Nahoda(4)));
          Telo(radky, odsazeni + 2, d, definic, hloubka + 1);
          radky.push_back(m + "KONEC");
          break;
        case 7:
          radky.push_back(m + "DOKUD " + Podminky[static_cast<size_t>(Nahoda(9))]);
          Telo(radky, odsazeni + 2, d, definic, hloubka + 1);
          // Loops without actions run a million lines before they count as
          // frozen; a few (from damage) are enough.
          radky.push_back(m + "  VLEVO VBOK");
          radky.push_back(m + "KONEC");
          break;
        default:
          radky.push_back(m + "KDYZ " + Podminky[static_cast<size_t>(Nahoda(9))]);
          Telo(radky, odsazeni + 2, d, definic, hloubka + 1);
          if (Nahoda(4)) {
            radky.push_back(m + "KONEC JINAK");
            Telo(radky, odsazeni + 2, d, definic, hloubka + 1);
          }
          radky.push_back(m + "KONEC");
          break;
      }
    }
  }

  std::mt19937 n_;
};

void PostavMesto(Mesto& m, Generator& g) {
  for (int s = 1; s <= 10; ++s) {
    for (int r = 1; r <= 10; ++r) {
      const int k = g.Nahoda(10);
      m.NastavKod(s, r, k == 0 ? Zed : k == 1 ? static_cast<char>('1' + g.Nahoda(9)) : Prazdne);
    }
  }
  // Drawn in this order: column, row, heading.
  const int x = 1 + g.Nahoda(10);
  const int y = 1 + g.Nahoda(10);
  const int smer = 1 + g.Nahoda(4);
  m.PostavVokina(x, y, smer);
  m.NastavKod(x, y, Prazdne);
  m.ZjistiOkoli();
}

void Porovnej(uint32_t semeno, bool poskodit) {
  Generator g(semeno);
  std::vector<Text> seznam, radky;
  g.Vytvor(seznam, radky);
  if (poskodit) g.Poskod(seznam, radky);
  Svet novy, stary;
  StaryVykonavac oracle(stary.d.mesto, stary.d.robot, stary.d.kresleni, stary.d.ridici, stary.d.pamet,
                        stary.hostitel);
  for (Svet* s : {&novy, &stary}) s->d.pamet.Nahrad(seznam, radky);
  PostavMesto(novy.d.mesto, g);
  stary.d.mesto = novy.d.mesto;
  for (const Text& jmeno : seznam) {
    novy.d.vykonavac.ProvedPrikaz(jmeno);
    oracle.ProvedPrikaz(jmeno);
    ASSERT_EQ(novy.zaznam, stary.zaznam) << "seed " << semeno << ", command " << jmeno;
    ASSERT_TRUE(novy.d.mesto.StejneJako(stary.d.mesto)) << "seed " << semeno << ", command " << jmeno;
    ASSERT_EQ(novy.d.ridici.Chyba, stary.d.ridici.Chyba) << "seed " << semeno;
    ASSERT_EQ(novy.d.vykonavac.PocetKroku(), oracle.PocetKroku()) << "seed " << semeno << ", command " << jmeno;
    ASSERT_EQ(novy.d.ridici.Stop, stary.d.ridici.Stop) << "seed " << semeno;
  }
}

TEST(VykonavacRozdil, GeneratedDefinitionsRunAsBefore) {
  for (uint32_t semeno = 1; semeno <= 1000; ++semeno) {
    Porovnej(semeno, false);
    if (HasFatalFailure()) return;
  }
}

TEST(VykonavacRozdil, DamagedMemoriesRunAsBefore) {
  for (uint32_t semeno = 1; semeno <= 1000; ++semeno) {
    Porovnej(semeno, true);
    if (HasFatalFailure()) return;
  }
}

// Memory changed by the windows during a run (between two actions): both
// go on reading memory as it stands now.
TEST(VykonavacRozdil, MemoryChangedDuringARunIsReadAsItIsNow) {
  Svet novy, stary;
  StaryVykonavac oracle(stary.d.mesto, stary.d.robot, stary.d.kresleni, stary.d.ridici, stary.d.pamet,
                        stary.hostitel);
  const std::vector<Text> seznam = {"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", "A"};
  const std::vector<Text> radky = {"", "A", "  OPAKUJ 5", "    VLEVO VBOK", "  KONEC", "  POLOZ", "KONEC"};
  for (Svet* s : {&novy, &stary}) {
    s->d.pamet.Nahrad(seznam, radky);
    Pamet& pamet = s->d.pamet;
    // The third turn replaces the repeat's body by a mark.
    s->poAkci = [&pamet](int akce) {
      if (akce != 3) return;
      pamet.SmazRadek(3);
      pamet.Nahrad(pamet.Seznam(), {"", "A", "  OPAKUJ 5", "    POLOZ", "  KONEC", "  POLOZ", "KONEC"});
    };
  }
  novy.d.vykonavac.ProvedPrikaz("A");
  oracle.ProvedPrikaz("A");
  EXPECT_EQ(novy.zaznam, stary.zaznam);
  EXPECT_EQ(novy.d.vykonavac.PocetKroku(), oracle.PocetKroku());
  EXPECT_EQ(novy.akci, 6);
  EXPECT_EQ(novy.d.mesto.KodVokina(), '3');
}

}  // namespace
}  // namespace vokin::testy
