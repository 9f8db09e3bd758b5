#pragma once
// Each kind of field drawn once, alone and with the robot standing on it, so
// that drawing a field or the robot arriving on one is a copy of its rows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mesto.h"
#include "obrazky_vokina.h"
#include "platno.h"

namespace vokin {

constexpr int VelikostPole = 20;

using ObrazekPole = std::array<std::array<Barva, VelikostPole>, VelikostPole>;

class ObrazkyPoli {
 public:
  // A blank field, one to nine marks, a wall.
  static constexpr size_t PocetDruhu = 11;
  // Any code other than marks and a wall draws as a blank field.
  static size_t Druh(char kod) {
    if (kod >= '1' && kod <= '9') return static_cast<size_t>(kod - '0');
    return kod == Zed ? DruhZdi : 0;
  }
  static constexpr size_t DruhZdi = 10;
  // Headings 1..4, and 0 for one outside them (an empty picture).
  static constexpr size_t PocetSmeru = 5;

  void Priprav(const ObrazkyVokina& vokin);

  const ObrazekPole& Pole(size_t druh) const { return pole_[druh]; }
  // The field with the robot of heading 0..4 drawn over it; null when the
  // robot's picture reaches outside its field.
  const ObrazekPole* SVokinem(size_t druh, size_t smer) const {
    return vejde_[smer] ? &sVokinem_[druh * PocetSmeru + smer] : nullptr;
  }

 private:
  // On the heap: a hundred kilobytes, and the core is also made on small stacks.
  std::vector<ObrazekPole> pole_ = std::vector<ObrazekPole>(PocetDruhu);
  std::vector<ObrazekPole> sVokinem_;
  std::array<bool, PocetSmeru> vejde_{};
};

}  // namespace vokin
