#pragma once
// The robot's pictures prepared for the canvas they are drawn on: the whole
// picture of each heading and, for a turn on the same field, only the pixels
// that change.
#include <array>
#include <cstddef>

#include "platno.h"

namespace vokin {

class ObrazkyVokina {
 public:
  // For a canvas of this width; called whenever the canvas is made anew.
  void Priprav(int sirkaPlatna);

  // Heading 1..4, 0 for a heading outside them (nothing shows).
  const PripravenyObrazek& Cely(size_t smer) const { return cele_[smer]; }
  // Drawing heading "na" over heading "z" already on the canvas at the same
  // place: the pixels whose colour changes, or null when the two pictures
  // differ in shape (the whole picture is drawn then).
  const PripravenyObrazek* Prechod(size_t z, size_t na) const {
    return prechodne_[z][na] ? &prechody_[z][na] : nullptr;
  }

 private:
  std::array<PripravenyObrazek, 5> cele_;
  std::array<std::array<PripravenyObrazek, 5>, 5> prechody_;
  std::array<std::array<bool, 5>, 5> prechodne_{};
};

}  // namespace vokin
