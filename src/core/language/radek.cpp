#include "radek.h"

#include <algorithm>
#include <limits>

namespace vokin {

namespace {

constexpr char Mezera = ' ';
constexpr char Oznacena = static_cast<char>(0xFF);

}  // namespace

void OcistiRadek(std::string_view radek, Text& vysledek) {
  vysledek.clear();
  // The leading and trailing blanks count as marked (byte 255) and are never
  // copied; only the part between them is walked with the run counter.
  size_t zacatek = 0;
  while (zacatek < radek.size() && radek[zacatek] == Mezera) ++zacatek;
  size_t konec = radek.size();
  while (konec > zacatek && radek[konec - 1] == Mezera) --konec;
  const std::string_view vnitrek = radek.substr(zacatek, konec - zacatek);
  // Most lines are already in form; they are copied whole. (The first byte is
  // never a blank, so i - 1 is only read for i > 0.)
  bool vForme = true;
  for (size_t i = 0; i < vnitrek.size() && vForme; ++i) {
    vForme = vnitrek[i] != Oznacena && !(vnitrek[i] == Mezera && vnitrek[i - 1] == Mezera);
  }
  if (vForme) {
    vysledek.assign(vnitrek);
    return;
  }
  int beh = 0;
  for (size_t i = zacatek; i < konec; ++i) {
    const char c = radek[i];
    beh = (c == Mezera) ? beh + 1 : 0;
    if (beh < 2 && c != Oznacena) vysledek.push_back(c);
  }
}

Text OcistiRadek(const Text& radek) {
  Text vysledek;
  OcistiRadek(radek, vysledek);
  return vysledek;
}

Text Mezery(int n) { return n > 0 ? Text(static_cast<size_t>(n), Mezera) : Text(); }

bool ZnamaPodminka(const Text& text) { return NajdiPodminku(text) != nullptr; }

int16_t OdsazeniTextu(const Text& radek) {
  size_t pocet = 0;
  while (pocet < radek.size() && radek[pocet] == Mezera) ++pocet;
  // A line from a damaged file may start with more blanks than the type holds;
  // capping keeps the indentation arithmetic of teaching from overflowing.
  constexpr size_t Strop = std::numeric_limits<int16_t>::max() - 2;
  return static_cast<int16_t>(std::min(pocet, Strop));
}

bool NevhodneJmeno(const Text& jmeno) {
  if (jmeno.find('.') != Text::npos) return true;
  for (const std::string_view s : KlicovaSlova) {
    if (jmeno == s) return true;
    if (ZacinaNa(jmeno, s) && jmeno.size() > s.size() && jmeno[s.size()] == Mezera) return true;
  }
  return false;
}

bool JeVestavenyPrikaz(const Text& jmeno) { return NajdiVestaveny(jmeno).has_value(); }

}  // namespace vokin
