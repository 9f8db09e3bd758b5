#include "mesto.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vokin {

namespace {

// Loops over "the city" stay inside Pole even when a damaged size says more.
int Omez(int rozmer) { return std::clamp(rozmer, 0, MaxRozmer); }

bool JeZnackou(char kod) { return kod >= '1' && kod <= '9'; }

}  // namespace

Mesto::Mesto() {
  for (auto& sloupec : Pole) sloupec.fill(Prazdne);
  ZjistiOkoli();
}

void Mesto::ZjistiOkoli() {
  JeVychod = Smer == Vychod;
  JeSever = Smer == Sever;
  JeZapad = Smer == Zapad;
  JeJih = Smer == Jih;
  JeZnacka = JeZnackou(KodVokina());

  // The edge comes first so that no field outside the city is read; ">=" and
  // "<=" also hold a robot that a damaged file put outside it.
  switch (Smer) {
    case Vychod: JeZed = X >= SirkaMesta || KodNeboPrazdne(X + 1, Y) == Zed; break;
    case Sever: JeZed = Y <= 1 || KodNeboPrazdne(X, Y - 1) == Zed; break;
    case Zapad: JeZed = X <= 1 || KodNeboPrazdne(X - 1, Y) == Zed; break;
    case Jih: JeZed = Y >= VyskaMesta || KodNeboPrazdne(X, Y + 1) == Zed; break;
    default: JeZed = false; break;
  }
}

bool Mesto::Priznak(Smysl smysl) const {
  switch (smysl) {
    case Smysl::Zed: return JeZed;
    case Smysl::Znacka: return JeZnacka;
    case Smysl::Sever: return JeSever;
    case Smysl::Jih: return JeJih;
    case Smysl::Vychod: return JeVychod;
    case Smysl::Zapad: return JeZapad;
  }
  return false;
}

bool Mesto::PlatiPodminka(std::string_view podminka) const {
  // A project file can bring any text into a condition line; what is none of
  // the twelve is false, so DOKUD ends and KDYZ takes its JINAK branch.
  const Podminka* p = NajdiPodminku(podminka);
  return p != nullptr && Priznak(p->smysl) == p->plati;
}

void Mesto::Vyprazdni() {
  for (int s = 1; s <= Omez(SirkaMesta); ++s)
    for (int r = 1; r <= Omez(VyskaMesta); ++r) Kod(s, r) = Prazdne;
}

void Mesto::PostavDomu() {
  X = 1;
  Y = VyskaMesta;
  Smer = Vychod;
  ZjistiOkoli();
}

bool Mesto::StejneJako(const Mesto& jine) const {
  if (SirkaMesta != jine.SirkaMesta || VyskaMesta != jine.VyskaMesta) return false;
  if (X != jine.X || Y != jine.Y || Smer != jine.Smer) return false;
  for (int s = 1; s <= Omez(SirkaMesta); ++s)
    for (int r = 1; r <= Omez(VyskaMesta); ++r)
      if (Kod(s, r) != jine.Kod(s, r)) return false;
  return true;
}

int KrokSloupce(int smer) {
  switch (smer) {
    case Vychod: return 1;
    case Zapad: return -1;
    default: return 0;
  }
}

int KrokRadku(int smer) {
  switch (smer) {
    case Sever: return -1;
    case Jih: return 1;
    default: return 0;
  }
}

}  // namespace vokin
