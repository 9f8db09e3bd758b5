/*
 * Resolves task files against an ordered list of folders, reports a file that is in none of them,
 * and turns a collection's file name into a native path. Both lookups let DohledejVelikostPismen
 * settle the letter case.
 */
#include "hledani.h"

#include <system_error>

#include "../cp1250.h"
#include "../files/nazvy.h"
#include "../files/vypis_slozky.h"

namespace vokin {

namespace fs = std::filesystem;

std::optional<fs::path> NajdiVeSlozkach(const fs::path& relativni, const std::vector<fs::path>& slozky,
                                        std::vector<fs::path>* preskocene) {
  for (const fs::path& slozka : slozky) {
    // Empty entries are skipped here and in HlasNenalezeno, so slozka / relativni is never just
    // the bare relative path.
    if (slozka.empty()) continue;
    const fs::path cesta = DohledejVelikostPismen(slozka / relativni);
    // status reports failure through chyba instead of throwing; a missing name then is neither a
    // regular file nor existing, and is passed over silently.
    std::error_code chyba;
    const fs::file_status stav = fs::status(cesta, chyba);
    if (fs::is_regular_file(stav)) return cesta;
    if (preskocene != nullptr && fs::exists(stav)) preskocene->push_back(cesta);
  }
  return std::nullopt;
}

void HlasNenalezeno(Hostitel& hostitel, const char* coUtf8, const fs::path& relativni,
                    const std::vector<fs::path>& slozky) {
  std::vector<fs::path> kde;
  for (const fs::path& slozka : slozky) {
    if (!slozka.empty()) kde.push_back(slozka);
  }
  // The wording depends on the count of non-empty folders: exactly one reads "není ve složce:",
  // any other count reads the plural.
  hostitel.ZpravaSCestami(DruhZpravy::Chyba, Tlacitka::Ok,
                          ZUtf8(std::string(coUtf8) + " nebyla nalezena: soubor " + ZobrazeniCesty(relativni) +
                                (kde.size() == 1 ? " není ve složce:" : " není v žádné z těchto složek:")),
                          kde);
}

fs::path CestaZeSbirky(const Text& nazev, const fs::path& slozkaSbirky) {
  return DohledejVelikostPismen(slozkaSbirky / NativniCesta(DoUtf8(nazev)));
}

}  // namespace vokin
