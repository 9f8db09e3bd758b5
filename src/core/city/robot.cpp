/*
 * Turns a line naming a built-in into the matching robot action, which goes through the city's
 * editing layer.
 */
#include "robot.h"

#include "../slovnik.h"

namespace vokin {

bool Robot::ProvedVestaveny(std::string_view radek) {
  const auto prikaz = NajdiVestaveny(radek);
  if (!prikaz) return false;
  switch (*prikaz) {
    case Vestaveny::VlevoVbok: VlevoVbok(); break;
    case Vestaveny::Krok: Krok(); break;
    case Vestaveny::Poloz: Poloz(); break;
    case Vestaveny::Zvedni: Zvedni(); break;
  }
  return true;
}

}  // namespace vokin
