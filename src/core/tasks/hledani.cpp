#include "hledani.h"

#include <system_error>

#include "../cp1250.h"
#include "../files/nazvy.h"

namespace vokin {

namespace fs = std::filesystem;

std::optional<fs::path> NajdiVeSlozkach(const fs::path& relativni, const std::vector<fs::path>& slozky,
                                        std::vector<fs::path>* preskocene) {
  for (const fs::path& slozka : slozky) {
    if (slozka.empty()) continue;
    const fs::path cesta = DohledejVelikostPismen(slozka / relativni);
    std::error_code chyba;
    const fs::file_status stav = fs::status(cesta, chyba);
    if (fs::is_regular_file(stav)) return cesta;
    if (preskocene != nullptr && fs::exists(stav)) preskocene->push_back(cesta);
  }
  return std::nullopt;
}

Text ZpravaNenalezeno(const char* coUtf8, const fs::path& relativni, const std::vector<fs::path>& slozky) {
  std::string text = std::string(coUtf8) + " nebyla nalezena: soubor " + relativni.string() + " není";
  const char* spojka = " ve složce ";
  for (const fs::path& slozka : slozky) {
    if (slozka.empty()) continue;
    text += spojka + slozka.string();
    spojka = " ani ve složce ";
  }
  return ZUtf8(text + ".");
}

fs::path CestaZeSbirky(const Text& nazev, const fs::path& slozkaSbirky) {
  return DohledejVelikostPismen(slozkaSbirky / NativniCesta(DoUtf8(nazev)));
}

}  // namespace vokin
