// Fuzz target: any bytes as a city file and as a project file; a project that
// loads is run command by command. Nothing may read or write out of bounds,
// loop forever or accept a city outside the grid.
//
// Built for libFuzzer with clang (-fsanitize=fuzzer), or with the replay
// driver beside it, which mutates the seeds deterministically (a ctest test).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/mesto_soubor.h"
#include "files/projekt_soubor.h"
#include "vokin.h"

namespace {

class OmezenyHostitel : public vokin::Hostitel {
 public:
  vokin::Odpoved Zprava(vokin::DruhZpravy, vokin::Tlacitka, const vokin::Text&) override {
    return vokin::Odpoved::Ano;
  }
  int PocetOpakovani() override { return 3; }
  vokin::Text UrceniPodminky(const vokin::Text&) override { return "JE ZED"; }
  // A run ends after a bounded number of actions or at its first keep-alive.
  void Prodleva() override {
    if (++akce_ > 5000) ridici->Stop = true;
  }
  void Udrzuj() override { ridici->Stop = true; }

  vokin::RidiciPrvky* ridici = nullptr;

 private:
  int akce_ = 0;
};

void OverMesto(const vokin::Mesto& m) {
  if (m.SirkaMesta < 1 || m.SirkaMesta > vokin::MaxRozmer || m.VyskaMesta < 1 ||
      m.VyskaMesta > vokin::MaxRozmer || m.X < 1 || m.X > m.SirkaMesta || m.Y < 1 || m.Y > m.VyskaMesta ||
      m.Smer < 1 || m.Smer > 4) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bajty(reinterpret_cast<const char*>(data), size);

  vokin::Mesto mesto;
  if (!vokin::CtiTextMesta(bajty, mesto)) OverMesto(mesto);

  vokin::Projekt projekt;
  if (vokin::CtiTextProjektu(bajty, projekt)) return 0;
  OverMesto(projekt.mesto);

  OmezenyHostitel hostitel;
  vokin::Vokin vokin(hostitel);
  hostitel.ridici = &vokin.ridici;
  vokin.Start();
  vokin.pamet.Nahrad(projekt.seznam, projekt.radky);
  vokin.uprava.NahradMesto(projekt.mesto);
  for (const vokin::Text& jmeno : projekt.seznam) vokin.ZpracujRadek(jmeno);
  return 0;
}
