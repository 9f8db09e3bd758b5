#pragma once
// Message boxes of the language, written as UTF-8 in the source.
#include <string_view>

#include "../cp1250.h"
#include "../hostitel.h"

namespace vokin {

// An error box with OK: the language's and the robot's failures.
inline void OhlasChybu(Hostitel& hostitel, std::string_view utf8) {
  hostitel.Zprava(DruhZpravy::Chyba, Tlacitka::Ok, ZUtf8(utf8));
}

}  // namespace vokin
