/*
 * Turns program memory into one prepared record per line for the executor. A first pass classifies
 * each line by its normalised text and notes its indentation and opener kind; a forward pass links
 * Konec lines to the nearest earlier line of equal indentation, a backward pass links Dokud, Kdyz
 * and KonecJinak lines to the nearest later one. The result is stamped with memory's generation.
 */
#include "pripravena_pamet.h"

#include <algorithm>
#include <string_view>

#include "radek.h"

namespace vokin {

namespace {

// A repeat count in memory: decimal digits only, and few enough to fit.
bool CtiPocet(std::string_view text, int32_t& pocet) {
  // At most nine digits, so 999999999 is the largest and the value fits int32_t without overflow.
  if (text.empty() || text.size() > 9) return false;
  pocet = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    pocet = pocet * 10 + (c - '0');
  }
  return true;
}

// The steps in the order the executor tries them on a normalised line.
PripravenyRadek Rozpoznej(const Text& ulozeny, const Text& r, const Pamet& pamet) {
  PripravenyRadek p;
  // Compared with the stored text: only the exact word ends a definition; any other line that
  // normalises to it reaches the Konec branch.
  if (ulozeny == slova::Konec) {
    p.druh = DruhRadku::KonecDefinice;
  } else if (const auto vestaveny = NajdiVestaveny(r)) {
    switch (*vestaveny) {
      case Vestaveny::Krok: p.druh = DruhRadku::Krok; break;
      case Vestaveny::VlevoVbok: p.druh = DruhRadku::VlevoVbok; break;
      case Vestaveny::Poloz: p.druh = DruhRadku::Poloz; break;
      case Vestaveny::Zvedni: p.druh = DruhRadku::Zvedni; break;
    }
  } else if (ZacinaNa(r, slova::DokudMezera)) {
    p.druh = DruhRadku::Dokud;
    p.podminka = NajdiPodminku(std::string_view(r).substr(slova::DokudMezera.size()));
  } else if (ZacinaNa(r, slova::OpakujMezera)) {
    // A count that is no number takes the line by no step.
    if (CtiPocet(std::string_view(r).substr(slova::OpakujMezera.size()), p.pocet)) p.druh = DruhRadku::Opakuj;
  } else if (ZacinaNa(r, slova::KdyzMezera)) {
    p.druh = DruhRadku::Kdyz;
    p.podminka = NajdiPodminku(std::string_view(r).substr(slova::KdyzMezera.size()));
  } else if (r == slova::KonecJinak) {
    p.druh = DruhRadku::KonecJinak;
  } else if (r == slova::Konec) {
    p.druh = DruhRadku::Konec;
  } else if (pamet.JeZnamy(r)) {
    p.druh = DruhRadku::Volani;
    // PocetRadku() + 1 when the name has no head line in memory.
    p.skok = pamet.NajdiHlavicku(r);
  }
  return p;
}

Otviraci DruhOtviraciho(const Text& r) {
  if (ZacinaNa(r, slova::DokudMezera)) return Otviraci::Dokud;
  if (ZacinaNa(r, slova::OpakujMezera)) return Otviraci::Opakuj;
  return Otviraci::Jiny;
}

}  // namespace

void PripravenaPamet::Aktualizuj(const Pamet& pamet) {
  if (Aktualni(pamet)) return;
  const int32_t pocet = pamet.PocetRadku();
  radky_.assign(static_cast<size_t>(pocet), {});
  std::vector<int16_t> odsazeni(static_cast<size_t>(pocet));
  std::vector<Otviraci> otviraci(static_cast<size_t>(pocet));
  int16_t nejvic = 0;
  Text ocisteny;
  for (int32_t i = 0; i < pocet; ++i) {
    const Text& ulozeny = pamet.Radek(i);
    const auto iu = static_cast<size_t>(i);
    odsazeni[iu] = OdsazeniTextu(ulozeny);
    nejvic = std::max(nejvic, odsazeni[iu]);
    OcistiRadek(ulozeny, ocisteny);
    radky_[iu] = Rozpoznej(ulozeny, ocisteny, pamet);
    otviraci[iu] = DruhOtviraciho(ocisteny);
  }

  // Matching by indentation: the nearest line with the same indentation
  // before each line and after it, found in one pass each way.
  std::vector<int32_t> posledni(static_cast<size_t>(nejvic) + 1, -1);
  for (int32_t i = 0; i < pocet; ++i) {
    const auto iu = static_cast<size_t>(i);
    int32_t& pred = posledni[static_cast<size_t>(odsazeni[iu])];
    PripravenyRadek& p = radky_[iu];
    if (p.druh == DruhRadku::Konec) {
      p.skok = pred;
      // With no earlier line of that indentation the opener counts as Jiny.
      p.otviraci = pred >= 0 ? otviraci[static_cast<size_t>(pred)] : Otviraci::Jiny;
    }
    // Every line updates its slot, not only openers, so the match is the nearest line of equal
    // indentation whatever it holds.
    pred = i;
  }
  posledni.assign(posledni.size(), -1);
  for (int32_t i = pocet - 1; i >= 0; --i) {
    const auto iu = static_cast<size_t>(i);
    // Backward pass: the slot holds the next later line of equal indentation, -1 when none.
    int32_t& dalsi = posledni[static_cast<size_t>(odsazeni[iu])];
    PripravenyRadek& p = radky_[iu];
    if (p.druh == DruhRadku::Dokud || p.druh == DruhRadku::Kdyz || p.druh == DruhRadku::KonecJinak) p.skok = dalsi;
    dalsi = i;
  }
  // Stamped last; Aktualni then holds until Pamet's generation moves.
  generace_ = pamet.Generace();
  platna_ = true;
}

}  // namespace vokin
