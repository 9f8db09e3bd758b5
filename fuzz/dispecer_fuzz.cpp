// Fuzz target: the command line. The first line of the input holds the
// answers the dialogs give (one byte each); every further line is typed
// through the typed-line gate, as the windows and the terminal tool type it.
// After every line no run is left marked running, the robot stands inside
// the city on known fields and memory is indented in steps of two; at the
// end the project saves and loads back as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/projekt_soubor.h"
#include "language/psany_radek.h"
#include "language/radek.h"
#include "ohraniceny_hostitel.h"

using namespace vokin;

namespace {

void OverStav(const Vokin& vokin) {
  fuzz::Over(!vokin.Bezi());
  fuzz::OverMesto(vokin.Mesto());
  for (const Text& radek : vokin.Pamet().Radky()) fuzz::Over(OdsazeniTextu(radek) % 2 == 0);
}

void OverUlozeniANacteni(const Vokin& vokin) {
  const std::string soubor = TextProjektu(vokin.Pamet().Seznam(), vokin.Pamet().Radky(), vokin.Mesto());
  Projekt projekt;
  fuzz::Over(!CtiTextProjektu(soubor, projekt));
  fuzz::Over(projekt.seznam == vokin.Pamet().Seznam() && projekt.radky == vokin.Pamet().Radky() &&
             projekt.mesto.StejneJako(vokin.Mesto()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view zbytek(reinterpret_cast<const char*>(data), size);
  const size_t konecOdpovedi = std::min(zbytek.find('\n'), zbytek.size());
  fuzz::OhranicenyHostitel hostitel(zbytek.substr(0, konecOdpovedi));
  zbytek.remove_prefix(std::min(konecOdpovedi + 1, zbytek.size()));

  Vokin vokin(hostitel.Hostitel(), fuzz::Volby(std::string_view(reinterpret_cast<const char*>(data), size)));
  hostitel.Hlidej(vokin);
  vokin.Start();
  while (!zbytek.empty()) {
    const size_t konec = std::min(zbytek.find('\n'), zbytek.size());
    const PsanyRadek psany = PripravPsanyRadek(zbytek.substr(0, konec));
    zbytek.remove_prefix(std::min(konec + 1, zbytek.size()));
    if (psany.vada != VadaRadku::Zadna) continue;
    vokin.ZpracujRadek(psany.radek);
    OverStav(vokin);
  }
  // An unfinished definition is saved as it stands: the file does not depend
  // on the mode.
  OverUlozeniANacteni(vokin);
  return 0;
}
