#pragma once
// The project file (*.vok): known commands, program memory, separator, city.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../city/mesto.h"
#include "../text.h"

namespace vokin {

// FE FF FF "MESTO" FF FF FE: ends the program memory.
extern const std::string_view OddelovacMesta;

struct Projekt {
  std::vector<Text> seznam;
  std::vector<Text> radky;
  Mesto mesto;
};

std::string TextProjektu(const std::vector<Text>& seznam, const std::vector<Text>& radky, const Mesto& mesto);
// On a damaged file returns the message and leaves cil as it was.
std::optional<Text> CtiTextProjektu(std::string_view data, Projekt& cil);

}  // namespace vokin
