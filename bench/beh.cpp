// A learned command of about a million built-in actions run headless: a
// single figure, so Google Benchmark times it (repetitions, statistics).
//
//   build/bench/vokin_bench_beh [--benchmark_repetitions=5]
//
// Measured twice: undrawn (as the terminal tool runs) and drawn onto the canvas
// (as the application runs at speed 100, without the window's own repaint).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "falesny_hostitel.h"
#include "vokin.h"

namespace {

// The command TOCENI: 99 x 99 x 99 = 970,299 turns; argument 1 draws.
void Toceni(benchmark::State& stav) {
  const bool kreslit = stav.range(0) != 0;
  vokin::testy::FalesnyHostitel hostitel;
  hostitel.priZprave = [](const vokin::testy::ZaznamZpravy& z) {
    std::fprintf(stderr, "zprava: %s\n", z.text.c_str());
  };
  vokin::Vokin vokin(hostitel, {.kreslit = kreslit});
  vokin.Start();
  for (const char* radek : {"POCHOP TOCENI", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC",
                            "KONEC", "KONEC"}) {
    vokin.ZpracujRadek(radek);
  }
  long akce = 0;
  for (auto _ : stav) {
    const long pred = hostitel.prodlev;
    vokin.ZpracujRadek("TOCENI");
    // The fields drawn are written when the canvas is read, as the window
    // reads it after a run.
    if (kreslit) benchmark::DoNotOptimize(vokin.Obraz().Data());
    akce = hostitel.prodlev - pred;
  }
  using benchmark::Counter;
  stav.counters["actions/s"] = Counter(static_cast<double>(akce), Counter::kIsIterationInvariantRate);
  stav.counters["lines/s"] = Counter(static_cast<double>(vokin.PocetKroku()), Counter::kIsIterationInvariantRate);
  stav.SetLabel(kreslit ? "drawn" : "undrawn");
}

BENCHMARK(Toceni)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
