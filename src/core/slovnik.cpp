/*
 * Linear searches of the header's vocabulary tables; a found condition is returned as a pointer
 * into the static table, valid for the program's life.
 */
#include "slovnik.h"

namespace vokin {

std::optional<Vestaveny> NajdiVestaveny(std::string_view jmeno) {
  for (const auto& v : VestavenePrikazy)
    if (v.jmeno == jmeno) return v.prikaz;
  return std::nullopt;
}

const Podminka* NajdiPodminku(std::string_view text) {
  for (const auto& p : Podminky)
    if (p.text == text) return &p;
  return nullptr;
}

}  // namespace vokin
