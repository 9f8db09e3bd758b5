/*
 * Keeps one table of the four dialog modes, indexed by the enum's value. Popis maps a mode to its
 * row, and RezimPodleTitulku maps a caption pair back to its mode.
 */
#include "rezim_dialogu.h"

#include <array>

namespace vokin {

namespace {

constexpr std::string_view FiltrProjektu = "Prográmky|*.vok|Všechny soubory|*.*";
constexpr std::string_view FiltrMesta = "Vokinovo město|*.mes|Všechny soubory|*.*";

// The rows follow the enum's order, because Popis indexes by the enumerator's value: UlozeniMesta,
// value 2, reads the third row.
constexpr std::array<PopisRezimu, 4> Rezimy{{
    {"Uložení", "Uložit", FiltrProjektu, "*.vok", ".vok", true, true},
    {"Načtení", "Načíst", FiltrProjektu, "*.vok", ".vok", false, true},
    {"Uložení města", "Uložit", FiltrMesta, "*.mes", ".mes", true, false},
    {"Načtení města", "Načíst", FiltrMesta, "*.mes", ".mes", false, false},
}};

}  // namespace

const PopisRezimu& Popis(RezimDialogu rezim) { return Rezimy[static_cast<size_t>(rezim)]; }

std::optional<RezimDialogu> RezimPodleTitulku(std::string_view titulek, std::string_view tlacitko) {
  for (size_t i = 0; i < Rezimy.size(); ++i) {
    // Both captions must match: "Uložit" alone is shared by the project save and the city save.
    if (Rezimy[i].titulek == titulek && Rezimy[i].tlacitko == tlacitko) return static_cast<RezimDialogu>(i);
  }
  return std::nullopt;
}

}  // namespace vokin
