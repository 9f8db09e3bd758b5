// What the history of a drawn run costs, measured side by side in one run:
//
//   build/bench/vokin_bench_historie [opakovani]
//
// - resident memory while a drawn run at speed 100 performs 10,000,000
//   actions: it must stay flat once the ring is full (100,000 records);
// - a drawn run of 970,299 turns at speed 100 and in the fastest mode with
//   the history kept, against the same run keeping none, alternated; the
//   figure is the thread's processor time, best of the tries.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "procesorovy_cas.h"
#include "vokin.h"

namespace {

using Hodiny = vokin::bench::ProcesorovyCas;

class TichyHostitel : public vokin::Hostitel {
 public:
  vokin::Odpoved Zprava(vokin::DruhZpravy, vokin::Tlacitka, const vokin::Text&) override {
    return vokin::Odpoved::Ano;
  }
  int PocetOpakovani() override { return 1; }
  vokin::Text UrceniPodminky(const vokin::Text&) override { return "JE ZED"; }
  void Prodleva() override {
    if (poAkci) poAkci(++akci);
  }
  long akci = 0;
  std::function<void(long)> poAkci;
};

long RezidentniKiB() {
  std::ifstream status("/proc/self/status");
  std::string slovo;
  while (status >> slovo)
    if (slovo == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  return -1;
}

double Sekundy(const std::function<void()>& co) {
  const auto zacatek = Hodiny::now();
  co();
  return std::chrono::duration<double>(Hodiny::now() - zacatek).count();
}

void Napis(vokin::Vokin& v, std::initializer_list<const char*> radky) {
  for (const char* r : radky) v.ZpracujRadek(r);
}

void Pamet() {
  TichyHostitel h;
  vokin::Vokin v(h);
  v.Start();
  // 10,000,000 turns and steps around the city's edge, marks put and taken.
  Napis(v,
        {"POCHOP KOLO", "OPAKUJ 4", "OPAKUJ 9", "POLOZ", "ZVEDNI", "KROK", "KONEC", "VLEVO VBOK", "KONEC", "KONEC",
         "POCHOP ZATEZ", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 9", "KOLO", "KONEC", "KONEC", "KONEC", "KONEC"});
  std::printf("resident memory of a drawn run, KiB (ring of %zu records, at most %zu bytes):\n",
              v.Historie().Kapacita(), v.Historie().NejvicBajtu());
  std::printf("  before the run %ld\n", RezidentniKiB());
  h.poAkci = [](long akci) {
    if (akci == 100000 || akci == 1000000 || akci == 5000000 || akci == 10000000)
      std::printf("  after %9ld actions %ld\n", akci, RezidentniKiB());
  };
  v.ZpracujRadek("ZATEZ");
  std::printf("  after the run (%ld actions, history of %ld, newest %ld kept) %ld\n", h.akci,
              v.Historie().Celkem(), v.Historie().Celkem() - v.Historie().Nejstarsi(), RezidentniKiB());
}

void Cena(int kolik, bool nejrychleji) {
  TichyHostitel h;
  vokin::Vokin v(h);
  v.Start();
  Napis(v, {"POCHOP TOCENI", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC", "KONEC",
            "KONEC"});
  double s = 1e30;
  double bez = 1e30;
  // Alternated, so both see the same machine.
  for (int i = 0; i < kolik; ++i) {
    v.NastavDelkuHistorie(vokin::HistorieBehu::VychoziKapacita);
    v.NastavNejrychlejsi(nejrychleji);
    s = std::min(s, Sekundy([&] { v.ZpracujRadek("TOCENI"); }));
    v.NastavDelkuHistorie(0);
    v.NastavNejrychlejsi(nejrychleji);
    bez = std::min(bez, Sekundy([&] { v.ZpracujRadek("TOCENI"); }));
  }
  std::printf(
      "%-52s %8.4f s / %8.4f s = %6.3f x\n",
      nejrychleji ? "970,299 turns, fastest mode: history / none" : "970,299 turns, speed 100: history / none", s,
      bez, s / bez);
}

}  // namespace

int main(int argc, char** argv) {
  const int kolik = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  Pamet();
  Cena(kolik, false);
  Cena(kolik, true);
  return 0;
}
