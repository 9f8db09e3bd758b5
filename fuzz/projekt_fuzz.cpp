// Fuzz target: any bytes as a project file; a project that loads is run
// command by command, every run bounded. Nothing may read or write out of
// bounds, loop forever, leave a run marked running or take the robot out of
// the city.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/projekt_soubor.h"
#include "ohraniceny_hostitel.h"

using namespace vokin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bajty(reinterpret_cast<const char*>(data), size);

  Projekt projekt;
  if (CtiTextProjektu(bajty, projekt)) return 0;
  fuzz::OverMesto(projekt.mesto);

  // The dialogs answer from the file's last bytes: the fuzzer steers them too.
  fuzz::OhranicenyHostitel hostitel(bajty.substr(bajty.size() - std::min<size_t>(bajty.size(), 16)));
  Vokin vokin(hostitel.Hostitel(), fuzz::Volby(bajty));
  hostitel.Hlidej(vokin);
  vokin.Start();
  fuzz::Over(vokin.PrevezmiProjekt(projekt));
  for (const Text& jmeno : projekt.seznam) {
    vokin.ZpracujRadek(jmeno);
    fuzz::Over(!vokin.Bezi());
    fuzz::OverMesto(vokin.Mesto());
  }
  return 0;
}
