/*
 * Shows one recorded step by drawing the city after that step afresh on a canvas of its own. The
 * caption, line and step number read the history each time they are asked.
 */
#include "pohled_zpet.h"

#include <string>

#include "../cp1250.h"
#include "snimek.h"

namespace vokin {

void PohledZpet::Ukaz(long krok, const Mesto& pritomnost) {
  krok_ = krok;
  obraz_ = NakresliSnimek(historie_.Po(krok, pritomnost));
}

std::optional<ZobrazenyKrok> PohledZpet::Zobrazeny() const {
  // A history discarded meanwhile (the city changed) shows nothing.
  if (!krok_ || historie_.Celkem() == 0) return std::nullopt;
  return ZobrazenyKrok{*krok_, historie_.Celkem()};
}

Text PohledZpet::Titulek() const {
  static const Text zacatek = ZUtf8("Město – zpět: krok ");
  // With no step shown, the title reads as step 0.
  return zacatek + std::to_string(krok_.value_or(0)) + " z " + std::to_string(historie_.Celkem());
}

int32_t PohledZpet::Radek() const { return krok_ ? historie_.Radek(*krok_) : -1; }

}  // namespace vokin
