#pragma once
// Město > "Fixovat" and "Obnovit": a snapshot of the fields and the robot,
// held in memory only, and the city set back to it.
#include <array>
#include <cstdint>

#include "../hostitel.h"
#include "mesto.h"
#include "uprava.h"

namespace vokin {

class FixaceMesta {
 public:
  FixaceMesta(UpravaMesta& uprava, Hostitel& hostitel);
  FixaceMesta(const FixaceMesta&) = delete;
  FixaceMesta& operator=(const FixaceMesta&) = delete;

  // Takes the snapshot, replacing any earlier one, and says so.
  void ZafixovatMesto();
  // The snapshot back into the city, drawn whole; before any fix only the
  // message, and false.
  bool ObnovitMesto();
  bool Zafixovano() const { return FixSirka != 0; }

  // Laid out like Mesto::Pole.
  std::array<std::array<char, MaxRozmer + 1>, MaxRozmer + 1> FixPole{};
  int16_t FixX = 0;
  int16_t FixY = 0;
  int16_t FixSmer = 0;
  int16_t FixSirka = 0;  // 0: nothing fixed yet
  int16_t FixVyska = 0;

 private:
  UpravaMesta& uprava_;
  Hostitel& hostitel_;
};

}  // namespace vokin
