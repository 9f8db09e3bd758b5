/*
 * Renders a city as text for the terminal and turns a comparison of two cities into Czech report
 * lines. ZobrazMesto walks rows, then columns, drawing the robot as an arrow over its field.
 * PopisRozdilu takes Porovnej's result and puts the first difference first, then the PocetRozdilu
 * summary, then up to DalsichRozdilu more. The helpers format single fields, headings, places and
 * sizes.
 */
#include "zobrazeni.h"

#include "city/rozdily.h"

namespace vokin::cli {

namespace {

// Any code that is not empty, wall or a mark shows as '?', so a damaged code stays visible without
// breaking the grid's width.
char ZnakPole(char kod) {
  if (kod == Prazdne) return '.';
  if (kod == Zed || JsouZnacky(kod)) return kod;
  return '?';
}

char Sipka(int smer) {
  switch (smer) {
    case Vychod: return '>';
    case Sever: return '^';
    case Zapad: return '<';
    case Jih: return 'v';
    default: return '?';
  }
}

// The number is always appended, so a heading outside 1..4 still shows its value: 7 gives "? (7)".
std::string NazevSmeru(int smer) {
  static const char* const nazvy[] = {"východ", "sever", "západ", "jih"};
  const std::string cislo = " (" + std::to_string(smer) + ")";
  if (smer >= Vychod && smer <= Jih) return nazvy[smer - 1] + cislo;
  return "?" + cislo;
}

std::string Misto(int sloupec, int radek) {
  return "sloupec " + std::to_string(sloupec) + ", řádek " + std::to_string(radek);
}

std::string Rozmer(const Mesto& m) {
  return std::to_string(m.SirkaMesta()) + "x" + std::to_string(m.VyskaMesta());
}

bool RobotVMeste(const Mesto& m) {
  return m.X() >= 1 && m.X() <= m.SirkaMesta() && m.Y() >= 1 && m.Y() <= m.VyskaMesta();
}

}  // namespace

std::string ZobrazMesto(const Mesto& mesto) {
  std::string vystup;
  // Both loops stop at MaxRozmer, so a damaged size never reads beyond the grid.
  for (int radek = 1; radek <= mesto.VyskaMesta() && radek <= MaxRozmer; ++radek) {
    for (int sloupec = 1; sloupec <= mesto.SirkaMesta() && sloupec <= MaxRozmer; ++sloupec) {
      // The arrow hides the field under the robot; the "pole=" part at the end shows that field.
      const bool robot = sloupec == mesto.X() && radek == mesto.Y();
      vystup += robot ? Sipka(mesto.Smer()) : ZnakPole(mesto.Kod(sloupec, radek));
    }
    vystup += '\n';
  }
  // The field under the robot is read only when the robot stands inside the city; otherwise it
  // prints '?'.
  vystup += "X=" + std::to_string(mesto.X()) + " Y=" + std::to_string(mesto.Y()) +
            " Smer=" + std::to_string(mesto.Smer()) +
            " pole=" + (RobotVMeste(mesto) ? ZnakPole(mesto.KodVokina()) : '?') + '\n';
  return vystup;
}

std::string PocetPoli(size_t pocet) {
  // Czech plural: 1 to 4 take "pole", and 0 or 5 and more take "polí", so 3 gives "3 pole" and 0
  // gives "0 polí".
  const char* tvar = pocet >= 1 && pocet <= 4 ? "pole" : "polí";
  return std::to_string(pocet) + " " + tvar;
}

std::string PocetRozdilu(const RozdilMest& rozdil) {
  // With differing sizes, fields and robot are not compared, so the summary says only that.
  if (rozdil.rozmer) return "liší se rozměr města; pole se neporovnávají";
  const char* robot = rozdil.mistoRobota && rozdil.smerRobota ? "stojí jinde a dívá se jinam"
                      : rozdil.mistoRobota                    ? "stojí jinde"
                      : rozdil.smerRobota                     ? "dívá se jinam"
                                                              : "stojí správně";
  return "liší se " + PocetPoli(rozdil.pole.size()) + "; robot " + robot;
}

std::vector<std::string> PopisRozdilu(const Mesto& skutecne, const Mesto& ocekavane) {
  const RozdilMest rozdil = Porovnej(skutecne, ocekavane);
  // An empty result means the cities match.
  if (rozdil.Zadny()) return {};
  if (rozdil.rozmer) {
    return {"rozdíl: rozměr města je " + Rozmer(skutecne) + ", má být " + Rozmer(ocekavane), PocetRozdilu(rozdil)};
  }
  // Collected in report order: fields row by row, then the robot's place, then its heading.
  std::vector<std::string> vsechny;
  for (const auto& p : rozdil.pole) {
    vsechny.push_back("rozdíl: pole (" + Misto(p.sloupec, p.radek) + ") je '" +
                      ZnakPole(skutecne.Kod(p.sloupec, p.radek)) + "', má být '" +
                      ZnakPole(ocekavane.Kod(p.sloupec, p.radek)) + "'");
  }
  if (rozdil.mistoRobota) {
    vsechny.push_back("rozdíl: robot stojí na poli (" + Misto(skutecne.X(), skutecne.Y()) +
                      "), má stát na poli (" + Misto(ocekavane.X(), ocekavane.Y()) + ")");
  }
  if (rozdil.smerRobota) {
    vsechny.push_back("rozdíl: robot se dívá na " + NazevSmeru(skutecne.Smer()) + ", má se dívat na " +
                      NazevSmeru(ocekavane.Smer()));
  }
  // With 8 differences the result is the first one, the summary, then differences 2 to 6: seven
  // lines, and the last two are left out.
  std::vector<std::string> radky{vsechny.front(), PocetRozdilu(rozdil)};
  for (size_t i = 1; i < vsechny.size() && i <= DalsichRozdilu; ++i) radky.push_back(vsechny[i]);
  return radky;
}

}  // namespace vokin::cli
