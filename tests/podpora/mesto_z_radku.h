#pragma once
// Cities drawn as text, one character a field, the top row first:
//   '.' a blank field   'z' a wall   '1'..'9' that many marks
//   '>' '^' '<' 'v'     the robot heading east, north, west, south
// The rows' length is the city's width, their count its height. The robot's
// own field is blank unless podVokinem says otherwise.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "city/mesto.h"

namespace vokin::testy {

inline int SmerSipky(char znak) {
  switch (znak) {
    case '>': return Vychod;
    case '^': return Sever;
    case '<': return Zapad;
    case 'v': return Jih;
    default: return 0;
  }
}

inline char SipkaSmeru(int smer) {
  switch (smer) {
    case Vychod: return '>';
    case Sever: return '^';
    case Zapad: return '<';
    case Jih: return 'v';
    default: return '?';
  }
}

// A sound city with its flags refreshed; a drawing that is no city (rows of
// different lengths, a size outside 1..20, no robot or two, an unknown
// character) ends the program: a test's own mistake.
template <typename Radky>
Mesto MestoZRadkuZ(const Radky& radky, char podVokinem) {
  Mesto m;
  const int vyska = static_cast<int>(radky.size());
  const int sirka = vyska == 0 ? 0 : static_cast<int>(radky.begin()->size());
  if (!Mesto::PlatnyRozmer(sirka) || !Mesto::PlatnyRozmer(vyska)) std::abort();
  m.NastavRozmer(sirka, vyska);
  m.Vyprazdni();
  int robotu = 0;
  int r = 0;
  for (const std::string_view radek : radky) {
    ++r;
    if (static_cast<int>(radek.size()) != sirka) std::abort();
    for (int s = 1; s <= sirka; ++s) {
      const char znak = radek[static_cast<size_t>(s - 1)];
      if (const int smer = SmerSipky(znak)) {
        ++robotu;
        m.PostavVokina(s, r, smer);
        m.NastavKod(s, r, podVokinem);
      } else if (znak == '.' || znak == Zed || JsouZnacky(znak)) {
        m.NastavKod(s, r, znak == '.' ? Prazdne : znak);
      } else {
        std::abort();
      }
    }
  }
  if (robotu != 1 || m.Vada()) std::abort();
  m.ZjistiOkoli();
  return m;
}

inline Mesto MestoZRadku(std::initializer_list<std::string_view> radky, char podVokinem = Prazdne) {
  return MestoZRadkuZ(radky, podVokinem);
}
// The same from rows made by the test (a drawing changed in a loop).
inline Mesto MestoZRadku(const std::vector<std::string>& radky, char podVokinem = Prazdne) {
  return MestoZRadkuZ(radky, podVokinem);
}

// The city in the same characters, for comparing with a drawing: the robot's
// field shows its arrow (what lies under it is KodVokina).
inline std::vector<std::string> RadkyMesta(const Mesto& m) {
  std::vector<std::string> radky;
  for (int r = 1; r <= m.VyskaMesta(); ++r) {
    std::string radek;
    for (int s = 1; s <= m.SirkaMesta(); ++s) {
      const char kod = m.KodNeboPrazdne(s, r);
      radek += s == m.X() && r == m.Y() ? SipkaSmeru(m.Smer()) : kod == Prazdne ? '.' : kod;
    }
    radky.push_back(radek);
  }
  return radky;
}

// Every field of the grid, inside the city and outside it, column by column.
inline std::string Mrizka(const Mesto& m) {
  std::string kody;
  for (int s = 1; s <= MaxRozmer; ++s)
    for (int r = 1; r <= MaxRozmer; ++r) kody += m.Kod(s, r);
  return kody;
}

}  // namespace vokin::testy
