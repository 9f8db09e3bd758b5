#include "priprava_ulohy.h"

#include <system_error>

#include "tasks/hledani.h"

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
