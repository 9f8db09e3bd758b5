#pragma once
// Where two cities differ: the size, the fields (row by row, north first),
// the robot's place and its heading.
#include <vector>

#include "mesto.h"

namespace vokin {

struct PoleMesta {
  int sloupec = 0;
  int radek = 0;
  bool operator==(const PoleMesta&) const = default;
};

struct RozdilMest {
  // Cities of another size are not compared field by field.
  bool rozmer = false;
  std::vector<PoleMesta> pole;
  bool mistoRobota = false;
  bool smerRobota = false;

  bool Zadny() const { return !rozmer && pole.empty() && !mistoRobota && !smerRobota; }
  bool Robot() const { return mistoRobota || smerRobota; }
};

// Zadny() exactly when skutecne.StejneJako(ocekavane).
RozdilMest Porovnej(const Mesto& skutecne, const Mesto& ocekavane);

}  // namespace vokin
