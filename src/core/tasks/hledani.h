#pragma once
// Where the task collection, its files and the textbook are found: the start
// directory first, then the folder of the installed data.
#include <filesystem>
#include <optional>
#include <vector>

#include "../hostitel.h"
#include "../text.h"

namespace vokin {

// The first of the folders in which relativni names a regular file, letter
// case taken as DohledejVelikostPismen takes it; nullopt when none has it.
// Names passed over on the way (a folder, a FIFO, a device of that name) are
// added to preskocene, so the caller can say why they were not taken.
std::optional<std::filesystem::path> NajdiVeSlozkach(const std::filesystem::path& relativni,
                                                     const std::vector<std::filesystem::path>& slozky,
                                                     std::vector<std::filesystem::path>* preskocene = nullptr);

// The error box for a file found in none of the folders: "<co> nebyla
// nalezena: soubor <relativni> není v žádné z těchto složek:", then the
// folders, each as the system spells it.
void HlasNenalezeno(Hostitel& hostitel, const char* coUtf8, const std::filesystem::path& relativni,
                    const std::vector<std::filesystem::path>& slozky);

// A file name as a collection writes it (Windows-1250, "\" or "/", relative
// to the collection's folder or absolute) as a native path of the file.
std::filesystem::path CestaZeSbirky(const Text& nazev, const std::filesystem::path& slozkaSbirky);

}  // namespace vokin
