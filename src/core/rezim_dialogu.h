#pragma once
// The four jobs of the file dialog. A mode is the pair of the dialog's caption
// and its button's caption; the table below is the one place that pairs them
// with the filter, the name box and the default extension.
#include <optional>
#include <string_view>

namespace vokin {

enum class RezimDialogu { UlozeniProjektu, NacteniProjektu, UlozeniMesta, NacteniMesta };

// Texts in UTF-8: they go straight to the dialog's controls.
struct PopisRezimu {
  std::string_view titulek;
  std::string_view tlacitko;
  // Label, bar, mask, bar, label, bar, mask.
  std::string_view filtr;
  // What the name box shows on opening a load; a save shows the remembered name.
  std::string_view maska;
  std::string_view pripona;
  bool uklada;
  bool projekt;
};

const PopisRezimu& Popis(RezimDialogu rezim);

// The mode whose captions these are, tried in the order of the table; none
// for a pair that matches no mode.
std::optional<RezimDialogu> RezimPodleTitulku(std::string_view titulek, std::string_view tlacitko);

}  // namespace vokin
