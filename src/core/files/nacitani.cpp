#include "nacitani.h"

#include <sys/stat.h>

#include <system_error>
#include <vector>

#include "../cp1250.h"
#include "nazvy.h"
#include "soubor.h"

namespace vokin {

namespace {

// Editors on school computers may begin a file with a UTF-8 byte order mark;
// no city or project begins with these three Windows-1250 characters.
std::string_view BezZnackyPoradi(std::string_view obsah) {
  constexpr std::string_view znacka = "\xEF\xBB\xBF";
  if (obsah.starts_with(znacka)) obsah.remove_prefix(znacka.size());
  return obsah;
}

bool JeObycejnySoubor(const std::filesystem::path& cesta) {
  struct stat st {};
  return stat(cesta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void HlasNeulozeni(Hostitel& hostitel, const Text& pricina, const std::filesystem::path& cesta,
                   bool puvodniZustal) {
  // The folder when it is the folder that is missing, else the file.
  const std::filesystem::path slozka = cesta.has_parent_path() ? cesta.parent_path() : ".";
  std::error_code chyba;
  const bool slozkaChybi = !cesta.empty() && !std::filesystem::exists(slozka, chyba);
  const Text rada =
      ZUtf8(puvodniZustal ? "Práce není uložena, původní soubor zůstal beze změny. " : "Práce není uložena. ") +
      ZUtf8("Uložte ji jinam, například do domovské složky nebo na USB disk.");
  std::vector<std::filesystem::path> cesty;
  if (!cesta.empty()) cesty.push_back(slozkaChybi ? slozka : cesta);
  hostitel.ZpravaSCestami(DruhZpravy::Chyba, Tlacitka::Ok, pricina, cesty, rada);
}

bool NactiSHlasenim(const std::filesystem::path& cesta, Hostitel& hostitel, const Rozbor& rozbor,
                    Pristup pristup) {
  const VysledekCteni soubor = NactiSoubor(DohledejVelikostPismen(cesta), pristup);
  if (soubor.stav == StavCteni::Neexistuje) {
    static const Text neexistuje = ZUtf8("Soubor tohoto jména neexistuje.");
    hostitel.ZpravaSCestami(DruhZpravy::Informace, Tlacitka::Ok, neexistuje, {cesta});
    return false;
  }
  if (soubor.stav == StavCteni::Chyba) {
    hostitel.Zprava(DruhZpravy::Chyba, Tlacitka::Ok, soubor.zprava);
    return false;
  }
  return RozeberSHlasenim(soubor.obsah, hostitel, rozbor);
}

bool RozeberSHlasenim(std::string_view data, Hostitel& hostitel, const Rozbor& rozbor) {
  if (const auto chyba = rozbor(BezZnackyPoradi(data))) {
    hostitel.Zprava(DruhZpravy::Chyba, Tlacitka::Ok, *chyba);
    return false;
  }
  return true;
}

bool UlozSHlasenim(const std::filesystem::path& cesta, Hostitel& hostitel, const std::string& obsah,
                   Pristup pristup) {
  // A failed save never changes a regular file that was there (it is replaced
  // by rename only when everything was written), so the pupil is told so.
  // A stream written through its descriptor may have taken part of it.
  const bool byl = !(pristup == Pristup::IProudy && JmenoOtevrenehoPopisovace(cesta)) && JeObycejnySoubor(cesta);
  if (const auto chyba = ZapisSoubor(cesta, obsah, pristup)) {
    HlasNeulozeni(hostitel, *chyba, cesta, byl);
    return false;
  }
  return true;
}

}  // namespace vokin
