#pragma once
// "Učebnice jazyka": the textbook doc/vok98kni.htm in the system's viewer.
#include <filesystem>
#include <vector>

#include "hostitel.h"

namespace vokin {

inline constexpr const char* CestaUcebnice = "doc/vok98kni.htm";

// Opens the first textbook found below the folders through Qt (no shell, no
// waiting). A textbook found nowhere, or a viewer that cannot be started,
// gets an error box that names the path.
void Uebnicejazyka1Click(Hostitel& hostitel, const std::vector<std::filesystem::path>& slozky);

}  // namespace vokin
