#pragma once
// A load or save as the pupil's commands do it: every failure shows its box.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "../hostitel.h"
#include "../text.h"
#include "soubor.h"

namespace vokin {

// Parses the file's bytes; returns the message for a damaged file.
using Rozbor = std::function<std::optional<Text>(std::string_view)>;

// Reads the file and hands it to rozbor. A missing file gives the information
// box naming it, a read error or a damaged file the error box; false when nothing was
// taken. A name missing with this letter case but present in exactly one other
// case is read in that case.
bool NactiSHlasenim(const std::filesystem::path& cesta, Hostitel& hostitel, const Rozbor& rozbor,
                    Pristup pristup = Pristup::JenSoubory);

// The error box of a save that did not happen: the cause, the file (or its
// missing folder), that the work is not saved, whether the previous file is
// unchanged, and where else it can go.
void HlasNeulozeni(Hostitel& hostitel, const Text& pricina, const std::filesystem::path& cesta,
                   bool puvodniZustal);
// The same for bytes already in memory: a damaged file gives the error box.
bool RozeberSHlasenim(std::string_view data, Hostitel& hostitel, const Rozbor& rozbor);

// Writes obsah; a failure gives the error box and false.
bool UlozSHlasenim(const std::filesystem::path& cesta, Hostitel& hostitel, const std::string& obsah,
                   Pristup pristup = Pristup::JenSoubory);

}  // namespace vokin
