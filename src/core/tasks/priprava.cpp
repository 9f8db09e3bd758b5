#include "priprava.h"

#include <system_error>

#include "../cp1250.h"
#include "../files/soubor.h"
#include "hledani.h"
#include "sbirka.h"

namespace vokin {

namespace fs = std::filesystem;

namespace {

// A missing file has been reported by the load and the preparation goes on;
// a file that is there but could not be taken ends it.
bool PokracovatPoNacteni(bool nacteno, const fs::path& cesta) {
  std::error_code chyba;
  return nacteno || !fs::exists(cesta, chyba);
}

}  // namespace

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

VysledekPripravy PripravUlohu(Vokin& vokin, const Uloha& uloha, const fs::path& slozkaSbirky,
                              VolbaPripravy volba) {
  // The new project's own question, whatever Dotazovat says; refused during a run.
  if (!vokin.VytvorNovyProjekt(true)) return VysledekPripravy::Zrusena;

  // The starting project first, so that the task's city lies over its city.
  if (!uloha.souborProjektu.empty()) {
    const fs::path cesta = CestaZeSbirky(uloha.souborProjektu, slozkaSbirky);
    if (!PokracovatPoNacteni(vokin.NactiProjekt(cesta), cesta)) return VysledekPripravy::Prerusena;
  }
  if (volba.mesto && !uloha.souborMesta.empty()) {
    const fs::path cesta = CestaZeSbirky(uloha.souborMesta, slozkaSbirky);
    if (!PokracovatPoNacteni(vokin.NactiMesto(cesta), cesta)) return VysledekPripravy::Prerusena;
  }
  if (volba.reseni && !uloha.souborReseni.empty()) {
    const fs::path cesta = CestaZeSbirky(uloha.souborReseni, slozkaSbirky);
    if (!PokracovatPoNacteni(vokin.NactiProjekt(cesta), cesta)) return VysledekPripravy::Prerusena;
  }
  return VysledekPripravy::Hotova;
}

}  // namespace vokin
