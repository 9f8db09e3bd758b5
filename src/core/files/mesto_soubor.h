#pragma once
// The city file (*.mes) and the city block that ends every project file.
#include <optional>
#include <string>
#include <string_view>

#include "../city/mesto.h"
#include "cteni.h"

namespace vokin {

// Width, height, one line per row, X, Y, heading; every line ends with CR LF.
void ZapisBlokMesta(std::string& vystup, const Mesto& mesto);
// Reads a city block into cil. On a damaged block returns the message (which
// says what is wrong and on which line) and leaves cil as it was.
std::optional<Text> CtiBlokMesta(CteckaRadku& ctecka, Mesto& cil);

std::string TextMesta(const Mesto& mesto);
std::optional<Text> CtiTextMesta(std::string_view data, Mesto& cil);

}  // namespace vokin
