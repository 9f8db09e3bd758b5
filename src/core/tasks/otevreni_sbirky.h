#pragma once
// Opening the task collection: finding SBIRKA.TXT and reading it. Every
// failure reaches the pupil as a box. (Preparing a task, a use of Vokin's
// own calls, is priprava_ulohy.h above the parts.)
#include <filesystem>
#include <optional>
#include <vector>

#include "../hostitel.h"
#include "sbirka.h"

namespace vokin {

inline constexpr const char* JmenoSbirky = "SBIRKA.TXT";

struct NalezenaSbirka {
  std::filesystem::path slozka;  // task files are named relative to it
  std::vector<Uloha> ulohy;
};

// Looks for SBIRKA.TXT in the folders in turn and reads the first found. A
// collection found nowhere, unreadable or damaged gives an error box naming
// it (and where it was looked for) and nullopt.
std::optional<NalezenaSbirka> OtevriSbirku(const std::vector<std::filesystem::path>& slozky, Hostitel& hostitel);

}  // namespace vokin
