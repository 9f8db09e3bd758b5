#pragma once
// Whole-file input and output. A save goes to a temporary file in the target
// folder and replaces the target only when everything was written.
#include <filesystem>
#include <optional>
#include <string>

#include "../text.h"

namespace vokin {

enum class StavCteni { Precteno, Neexistuje, Chyba };

struct VysledekCteni {
  StavCteni stav = StavCteni::Chyba;
  std::string obsah;
  Text zprava;  // for Chyba: what went wrong, Windows-1250
};

VysledekCteni NactiSoubor(const std::filesystem::path& cesta);
// nullopt on success, else the message for the error box (Windows-1250).
std::optional<Text> ZapisSoubor(const std::filesystem::path& cesta, const std::string& obsah);
bool SouborExistuje(const std::filesystem::path& cesta);

}  // namespace vokin
