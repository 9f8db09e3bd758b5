#include "zobrazeni.h"

namespace vokin::cli {

namespace {

char ZnakPole(char kod) {
  if (kod == Prazdne) return '.';
  if (kod == Zed || (kod >= '1' && kod <= '9')) return kod;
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
  return std::to_string(m.SirkaMesta) + "x" + std::to_string(m.VyskaMesta);
}

bool RobotVMeste(const Mesto& m) {
  return m.X >= 1 && m.X <= m.SirkaMesta && m.Y >= 1 && m.Y <= m.VyskaMesta;
}

}  // namespace

std::string ZobrazMesto(const Mesto& mesto) {
  std::string vystup;
  for (int radek = 1; radek <= mesto.VyskaMesta && radek <= MaxRozmer; ++radek) {
    for (int sloupec = 1; sloupec <= mesto.SirkaMesta && sloupec <= MaxRozmer; ++sloupec) {
      const bool robot = sloupec == mesto.X && radek == mesto.Y;
      vystup += robot ? Sipka(mesto.Smer) : ZnakPole(mesto.Kod(sloupec, radek));
    }
    vystup += '\n';
  }
  vystup += "X=" + std::to_string(mesto.X) + " Y=" + std::to_string(mesto.Y) +
            " Smer=" + std::to_string(mesto.Smer) + " pole=" +
            (RobotVMeste(mesto) ? ZnakPole(mesto.KodVokina()) : '?') + '\n';
  return vystup;
}

std::optional<std::string> PrvniRozdil(const Mesto& skutecne, const Mesto& ocekavane) {
  if (skutecne.SirkaMesta != ocekavane.SirkaMesta || skutecne.VyskaMesta != ocekavane.VyskaMesta) {
    return "rozdíl: rozměr města je " + Rozmer(skutecne) + ", má být " + Rozmer(ocekavane);
  }
  for (int radek = 1; radek <= skutecne.VyskaMesta && radek <= MaxRozmer; ++radek) {
    for (int sloupec = 1; sloupec <= skutecne.SirkaMesta && sloupec <= MaxRozmer; ++sloupec) {
      const char je = skutecne.Kod(sloupec, radek);
      const char ma = ocekavane.Kod(sloupec, radek);
      if (je != ma) {
        return "rozdíl: pole (" + Misto(sloupec, radek) + ") je '" + ZnakPole(je) + "', má být '" +
               ZnakPole(ma) + "'";
      }
    }
  }
  if (skutecne.X != ocekavane.X || skutecne.Y != ocekavane.Y) {
    return "rozdíl: robot stojí na poli (" + Misto(skutecne.X, skutecne.Y) + "), má stát na poli (" +
           Misto(ocekavane.X, ocekavane.Y) + ")";
  }
  if (skutecne.Smer != ocekavane.Smer) {
    return "rozdíl: robot se dívá na " + NazevSmeru(skutecne.Smer) + ", má se dívat na " +
           NazevSmeru(ocekavane.Smer);
  }
  return std::nullopt;
}

}  // namespace vokin::cli
