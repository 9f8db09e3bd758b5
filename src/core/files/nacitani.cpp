#include "nacitani.h"

#include "../cp1250.h"
#include "nazvy.h"
#include "soubor.h"

namespace vokin {

bool NactiSHlasenim(const std::filesystem::path& cesta, Hostitel& hostitel, const Rozbor& rozbor,
                    Pristup pristup) {
  const VysledekCteni soubor = NactiSoubor(DohledejVelikostPismen(cesta), pristup);
  if (soubor.stav == StavCteni::Neexistuje) {
    static const Text neexistuje = ZUtf8("Soubor tohoto jména neexistuje.");
    hostitel.Zprava(DruhZpravy::Informace, Tlacitka::Ok, neexistuje);
    return false;
  }
  if (soubor.stav == StavCteni::Chyba) {
    hostitel.Zprava(DruhZpravy::Chyba, Tlacitka::Ok, soubor.zprava);
    return false;
  }
  return RozeberSHlasenim(soubor.obsah, hostitel, rozbor);
}

bool RozeberSHlasenim(std::string_view data, Hostitel& hostitel, const Rozbor& rozbor) {
  if (const auto chyba = rozbor(data)) {
    hostitel.Zprava(DruhZpravy::Chyba, Tlacitka::Ok, *chyba);
    return false;
  }
  return true;
}

bool UlozSHlasenim(const std::filesystem::path& cesta, Hostitel& hostitel, const std::string& obsah,
                   Pristup pristup) {
  if (const auto chyba = ZapisSoubor(cesta, obsah, pristup)) {
    hostitel.Zprava(DruhZpravy::Chyba, Tlacitka::Ok, *chyba);
    return false;
  }
  return true;
}

}  // namespace vokin
