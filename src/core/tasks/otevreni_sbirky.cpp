#include "otevreni_sbirky.h"

#include <system_error>

#include "../cp1250.h"
#include "../files/soubor.h"
#include "hledani.h"
#include "sbirka.h"

namespace vokin {

namespace fs = std::filesystem;

std::optional<NalezenaSbirka> OtevriSbirku(const std::vector<fs::path>& slozky, Hostitel& hostitel) {
  std::vector<fs::path> preskocene;
  const auto cesta = NajdiVeSlozkach(JmenoSbirky, slozky, &preskocene);
  // A folder or a FIFO of that name in the start directory is no collection;
  // the pupil is told rather than handed another collection unawares.
  for (const fs::path& p : preskocene) {
    hostitel.ZpravaSCestami(DruhZpravy::Chyba, Tlacitka::Ok, NactiSoubor(p).zprava, {p},
                            cesta ? ZUtf8("Otevírá se sbírka úloh dodaná s programem.") : Text());
  }
  if (!cesta) {
    HlasNenalezeno(hostitel, "Sbírka úloh", JmenoSbirky, slozky);
    return std::nullopt;
  }
  const auto chyba = [&](const Text& proc) {
    hostitel.ZpravaSCestami(DruhZpravy::Chyba, Tlacitka::Ok, ZUtf8("Sbírka úloh:"), {*cesta}, proc);
  };
  const VysledekCteni soubor = NactiSoubor(*cesta, Pristup::JenSoubory, NejvetsiSbirka);
  if (soubor.stav != StavCteni::Precteno) {
    // Gone since it was found, or unreadable.
    chyba(soubor.stav == StavCteni::Neexistuje ? ZUtf8("soubor neexistuje.") : soubor.zprava);
    return std::nullopt;
  }
  NalezenaSbirka sbirka{cesta->parent_path(), {}};
  if (const auto poskozeni = CtiSbirku(soubor.obsah, sbirka.ulohy)) {
    chyba(*poskozeni);
    return std::nullopt;
  }
  return sbirka;
}

}  // namespace vokin
