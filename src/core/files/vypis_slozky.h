#pragma once
// The file dialog's lists, read from the folder as bytes. Names copied from
// school computers may be Windows-1250, which no UTF-8 text can hold: such a
// name is shown decoded and opened and saved by its own bytes, never lost.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "jmena_souboru.h"

namespace vokin {

// How a name (or a path) is shown, UTF-8: a name that is UTF-8 as it is, any
// other decoded as Windows-1250, its likeliest origin.
std::string ZobrazeniJmena(std::string_view bajty);
std::string ZobrazeniCesty(const std::filesystem::path& cesta);

// Appended to a decoded name where a UTF-8 name of the same spelling stands in
// the same list, so the two can be told apart.
inline constexpr std::string_view ZnackaCp1250 = " (Windows-1250)";

struct PolozkaSlozky {
  std::string jmeno;      // the bytes, as the file system holds them
  std::string zobrazeni;  // UTF-8, as the list shows it
};

struct ObsahSlozky {
  std::vector<PolozkaSlozky> soubory;  // the files the mask matches
  std::vector<PolozkaSlozky> slozky;   // the subfolders
};

// Both lists in list order (without regard to letter case), without hidden
// names; files are regular files (also through a link), the only ones the
// application opens. The mask is matched against the shown name.
ObsahSlozky PrectiSlozku(const std::filesystem::path& slozka, const Maska& maska);

}  // namespace vokin
