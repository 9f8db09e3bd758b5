#pragma once
// The message for a damaged city or project file.
#include <string>
#include <string_view>

#include "../cp1250.h"
#include "../text.h"

namespace vokin {

// "Soubor je poškozen: řádek N: <popis>" in Windows-1250; popis is UTF-8.
inline Text Poskozeni(int radek, std::string_view popisUtf8) {
  return ZUtf8("Soubor je poškozen: řádek " + std::to_string(radek) + ": " + std::string(popisUtf8));
}

}  // namespace vokin
