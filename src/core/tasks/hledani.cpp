#include "hledani.h"

#include <system_error>

#include "../cp1250.h"
#include "../files/nazvy.h"

namespace vokin {

namespace fs = std::filesystem;

std::optional<fs::path> NajdiVeSlozkach(const fs::path& relativni, const std::vector<fs::path>& slozky) {
  for (const fs::path& slozka : slozky) {
    if (slozka.empty()) continue;
    const fs::path cesta = DohledejVelikostPismen(slozka / relativni);
    std::error_code chyba;
    if (fs::is_regular_file(cesta, chyba)) return cesta;
  }
  return std::nullopt;
}

fs::path CestaZeSbirky(const Text& nazev, const fs::path& slozkaSbirky) {
  return DohledejVelikostPismen(slozkaSbirky / NativniCesta(DoUtf8(nazev)));
}

}  // namespace vokin
