#pragma once
// Where the application looks for the task collection and the textbook: the
// start directory, then the data beside the program in the build tree, then
// the installed data folder (share/vokin below the install prefix).
#include <filesystem>
#include <vector>

namespace vokin {

std::vector<std::filesystem::path> SlozkyDat(const std::filesystem::path& pocatecniAdresar);

}  // namespace vokin
