#include "mesto.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vokin {

namespace {

// Loops over "the city" stay inside the grid even when a damaged size says more.
int Omez(int rozmer) { return std::clamp(rozmer, 0, MaxRozmer); }

}  // namespace

Mesto::Mesto() {
  for (auto& sloupec : pole_) sloupec.fill(Prazdne);
  ZjistiOkoli();
}

void Mesto::NastavRozmer(int sirka, int vyska) {
  sirka_ = static_cast<int16_t>(sirka);
  vyska_ = static_cast<int16_t>(vyska);
}

void Mesto::PostavVokina(int sloupec, int radek, int smer) {
  x_ = static_cast<int16_t>(sloupec);
  y_ = static_cast<int16_t>(radek);
  smer_ = static_cast<int16_t>(smer);
}

void Mesto::NastavKod(int sloupec, int radek, char kod) {
  if (VPoli(sloupec, radek)) pole_[Index(sloupec)][Index(radek)] = kod;
}

std::optional<std::string> Mesto::Vada() const {
  if (!PlatnyRozmer(sirka_) || !PlatnyRozmer(vyska_)) {
    return "rozměr města " + std::to_string(sirka_) + " x " + std::to_string(vyska_) + " není od 1 do " +
           std::to_string(MaxRozmer) + ".";
  }
  for (int s = 1; s <= sirka_; ++s)
    for (int r = 1; r <= vyska_; ++r)
      if (!ZnamyKod(Kod(s, r))) {
        return "neznámý kód pole ve sloupci " + std::to_string(s) + ", řadě " + std::to_string(r) + ".";
      }
  if (x_ < 1 || x_ > sirka_ || y_ < 1 || y_ > vyska_) {
    return "robot na poli " + std::to_string(x_) + ", " + std::to_string(y_) + " stojí mimo město.";
  }
  if (!PlatnySmer(smer_)) return "směr robota " + std::to_string(smer_) + " není od 1 do 4.";
  return std::nullopt;
}

void Mesto::ZjistiOkoli() {
  jeVychod_ = smer_ == Vychod;
  jeSever_ = smer_ == Sever;
  jeZapad_ = smer_ == Zapad;
  jeJih_ = smer_ == Jih;
  jeZnacka_ = JsouZnacky(KodVokina());

  // The edge comes first so that no field outside the city is read; ">=" and
  // "<=" also hold a robot that a damaged file put outside it.
  switch (smer_) {
    case Vychod: jeZed_ = x_ >= sirka_ || KodNeboPrazdne(x_ + 1, y_) == Zed; break;
    case Sever: jeZed_ = y_ <= 1 || KodNeboPrazdne(x_, y_ - 1) == Zed; break;
    case Zapad: jeZed_ = x_ <= 1 || KodNeboPrazdne(x_ - 1, y_) == Zed; break;
    case Jih: jeZed_ = y_ >= vyska_ || KodNeboPrazdne(x_, y_ + 1) == Zed; break;
    default: jeZed_ = false; break;
  }
}

bool Mesto::Priznak(Smysl smysl) const {
  switch (smysl) {
    case Smysl::Zed: return jeZed_;
    case Smysl::Znacka: return jeZnacka_;
    case Smysl::Sever: return jeSever_;
    case Smysl::Jih: return jeJih_;
    case Smysl::Vychod: return jeVychod_;
    case Smysl::Zapad: return jeZapad_;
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
  for (int s = 1; s <= Omez(sirka_); ++s)
    for (int r = 1; r <= Omez(vyska_); ++r) NastavKod(s, r, Prazdne);
}

void Mesto::PostavDomu() {
  PostavVokina(1, vyska_, Vychod);
  ZjistiOkoli();
}

bool Mesto::StejneJako(const Mesto& jine) const {
  if (sirka_ != jine.sirka_ || vyska_ != jine.vyska_) return false;
  if (x_ != jine.x_ || y_ != jine.y_ || smer_ != jine.smer_) return false;
  for (int s = 1; s <= Omez(sirka_); ++s)
    for (int r = 1; r <= Omez(vyska_); ++r)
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
