// A learned command of about a million built-in actions run headless: a
// single figure, so Google Benchmark times it (repetitions, statistics).
//
//   build/bench/vokin_bench_beh [--benchmark_repetitions=5]
//
// Measured twice: undrawn (as the terminal tool runs) and drawn onto the canvas
// (as the application runs at speed 100, without the window's own repaint).
#include <benchmark/benchmark.h>

#include <cstdio>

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

// The command TOCENI: 99 x 99 x 99 = 970,299 turns; argument 1 draws.
void Toceni(benchmark::State& stav) {
  const bool kreslit = stav.range(0) != 0;
  TichyHostitel hostitel;
  vokin::Vokin vokin(hostitel, {.kreslit = kreslit});
  vokin.Start();
  for (const char* radek : {"POCHOP TOCENI", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC",
                            "KONEC", "KONEC"}) {
    vokin.ZpracujRadek(radek);
  }
  for (auto _ : stav) {
    hostitel.akce = 0;
    vokin.ZpracujRadek("TOCENI");
  }
  using benchmark::Counter;
  stav.counters["actions/s"] = Counter(static_cast<double>(hostitel.akce), Counter::kIsIterationInvariantRate);
  stav.counters["lines/s"] =
      Counter(static_cast<double>(vokin.PocetKroku()), Counter::kIsIterationInvariantRate);
  stav.SetLabel(kreslit ? "drawn" : "undrawn");
}

BENCHMARK(Toceni)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
