// Runs a learned command of about a million built-in actions headless and
// prints lines per second and actions per second.
//
//   build/bench/vokin_bench_beh [opakovani]
//
// Measured twice: undrawn (as the terminal tool runs) and drawn onto the canvas
// (as the application runs at speed 100, without the window's own repaint).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cp1250.h"
#include "vokin.h"

namespace {

class TichyHostitel : public vokin::Hostitel {
 public:
  vokin::Odpoved Zprava(vokin::DruhZpravy, vokin::Tlacitka, const vokin::Text& text) override {
    std::fprintf(stderr, "zprava: %s\n", vokin::DoUtf8(text).c_str());
    return vokin::Odpoved::Ano;
  }
  int PocetOpakovani() override { return 1; }
  vokin::Text UrceniPodminky(const vokin::Text&) override { return "JE ZED"; }
  void Prodleva() override { ++akce; }
  long akce = 0;
};

void Zmer(int kolik, bool kreslit) {
  TichyHostitel hostitel;
  vokin::Vokin vokin(hostitel);
  vokin.Start();
  vokin.kresleni.NastavKresleni(kreslit);

  // 99 x 99 x 99 = 970,299 turns.
  for (const char* radek : {"POCHOP TOCENI", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK",
                            "KONEC", "KONEC", "KONEC", "KONEC"}) {
    vokin.ZpracujRadek(radek);
  }

  double nejlepsi = 1e30;
  long akce = 0;
  long long radky = 0;
  for (int i = 0; i < kolik; ++i) {
    hostitel.akce = 0;
    const auto zacatek = std::chrono::steady_clock::now();
    vokin.ZpracujRadek("TOCENI");
    const std::chrono::duration<double> trvani = std::chrono::steady_clock::now() - zacatek;
    nejlepsi = std::min(nejlepsi, trvani.count());
    akce = hostitel.akce;
    radky = vokin.vykonavac.PocetKroku();
  }
  std::printf("command: TOCENI (OPAKUJ 99 x3 around VLEVO VBOK), %s, best of %d runs\n",
              kreslit ? "drawn" : "undrawn", kolik);
  std::printf("actions: %ld, lines: %lld, time: %.3f s\n", akce, radky, nejlepsi);
  std::printf("actions per second: %.0f\n", akce / nejlepsi);
  std::printf("lines per second: %.0f\n", radky / nejlepsi);
}

}  // namespace

int main(int argc, char** argv) {
  const int kolik = argc > 1 ? std::atoi(argv[1]) : 5;
  Zmer(kolik, false);
  Zmer(kolik, true);
  return 0;
}
