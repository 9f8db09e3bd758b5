#pragma once
// A load or save as the pupil's commands do it: every failure shows its box.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "../hostitel.h"
#include "../text.h"

namespace vokin {

// Parses the file's bytes; returns the message for a damaged file.
using Rozbor = std::function<std::optional<Text>(std::string_view)>;

// Reads the file and hands it to rozbor. A missing file gives the information
// box, a read error or a damaged file the error box; false when nothing was
// taken.
bool NactiSHlasenim(const std::filesystem::path& cesta, Hostitel& hostitel, const Rozbor& rozbor);

// Writes obsah; a failure gives the error box and false.
bool UlozSHlasenim(const std::filesystem::path& cesta, Hostitel& hostitel, const std::string& obsah);

}  // namespace vokin
