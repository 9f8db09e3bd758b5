#include "dokument.h"

#include "../language/pamet.h"

namespace vokin {

// Keeps copies of the commands, memory lines and city at a save or load point. Zmeneno compares
// the current ones against these copies, and uci alone counts as a change.
void Dokument::ZapamatujProjekt(const Pamet& pamet) {
  seznam_ = pamet.Seznam();
  radky_ = pamet.Radky();
}

void Dokument::ZapamatujMesto(const Mesto& mesto) { mesto_ = mesto; }

bool Dokument::Zmeneno(const Pamet& pamet, const Mesto& mesto, bool uci) const {
  return uci || pamet.Seznam() != seznam_ || pamet.Radky() != radky_ || !mesto.StejneJako(mesto_);
}

}  // namespace vokin
