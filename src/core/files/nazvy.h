#pragma once
// File names written on school computers, taken on Linux: "\" separates
// folders, and the letter case of a name may differ from the file's.
#include <filesystem>
#include <string>
#include <string_view>

namespace vokin {

// A UTF-8 name with "\" taken as "/".
std::filesystem::path NativniCesta(std::string_view nazevUtf8);

// The path as given when it exists. Otherwise each part of it that does not
// exist with its exact letter case is replaced by the one entry of its folder
// that differs from it only in case (a Windows-1250 name counting as the
// spelling the file dialog shows for it); with no such entry, or more than one, the
// path is given back unchanged (so the caller reports the name the pupil wrote).
std::filesystem::path DohledejVelikostPismen(const std::filesystem::path& cesta);

}  // namespace vokin
