// The core's costs as ratios measured side by side in one run, so that the
// machine's drift cancels out:
//
//   build/bench/vokin_bench_jadro [opakovani]
//
// - a learned command of 970,299 turns run as vokin-run runs it, against a
//   plain loop calling the robot's own turn as often;
// - the same run drawn onto the canvas, against undrawn;
// - a call of a command learned after 10,000 others, against one learned first;
// - teaching one definition on a memory of 10,000 definitions, against an
//   empty memory;
// - a short command run in a memory of 10,000 definitions, against an empty one;
// - CHYBA deleting a definition of 50,000 and of 100,000 lines (linear: ratio 2).
//
// Times are the thread's processor time, best of the given number of tries.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cp1250.h"
#include "dily.h"
#include "falesny_hostitel.h"
#include "stridave.h"
#include "vokin.h"

namespace {

using vokin::bench::Dvojice;
using vokin::bench::Stridave;
using vokin::bench::Trvani;

using TichyHostitel = vokin::testy::FalesnyHostitel;

// The test-support layer's fake host, quiet unless a message comes.
TichyHostitel Tichy() {
  TichyHostitel h;
  h.priZprave = [](const vokin::testy::ZaznamZpravy& z) { std::fprintf(stderr, "zprava: %s\n", z.text.c_str()); };
  return h;
}

void Napis(vokin::Vokin& v, std::initializer_list<const char*> radky) {
  for (const char* r : radky) v.ZpracujRadek(r);
}

void NaucTOCENI(vokin::Vokin& v) {
  Napis(v, {"POCHOP TOCENI", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC",
            "KONEC", "KONEC"});
}

// n definitions of three lines each, named D0 .. D(n-1).
void NaucMnoho(vokin::Vokin& v, int n, const char* predpona = "D") {
  for (int i = 0; i < n; ++i) {
    v.ZpracujRadek("POCHOP " + std::string(predpona) + std::to_string(i));
    Napis(v, {"KROK", "VLEVO VBOK", "KONEC"});
  }
}

void Pomer(const char* co, Dvojice d, const char* cil) {
  std::printf("%-58s %8.4f s / %8.4f s = %6.2f x   (goal %s)\n", co, d.citatel, d.jmenovatel, d.Pomer(), cil);
}

void ExekutorProtiSmycce(int kolik) {
  TichyHostitel h = Tichy();
  vokin::Vokin v(h, {.kreslit = false});
  v.Start();
  NaucTOCENI(v);
  // The robot's own turn in a city of its own, the parts wired as Vokin
  // wires them and undrawn: what a run's action costs without the run.
  vokin::testy::Dily samotny(h, false);
  constexpr long Otoceni = 99L * 99 * 99;
  Pomer("1. run of 970,299 turns / plain loop of VlevoVbok", Stridave(kolik, [&] { v.ZpracujRadek("TOCENI"); }, [&] {
          for (long k = 0; k < Otoceni; ++k) samotny.robot.VlevoVbok();
        }),
        "<= 3");

  vokin::Vokin kreslici(h);
  kreslici.Start();
  NaucTOCENI(kreslici);
  Pomer("3. the same run drawn / undrawn",
        Stridave(kolik, [&] { kreslici.ZpracujRadek("TOCENI"); }, [&] { v.ZpracujRadek("TOCENI"); }), "<= 2");
}

// VOLAJICI calls CIL 9,801 times; CIL learned before or after 10,000 others.
void VolaniPodleMista(int kolik) {
  TichyHostitel h = Tichy();
  auto priprav = [](vokin::Vokin& v, bool cilPrvni) {
    v.Start();
    if (cilPrvni) Napis(v, {"POCHOP CIL", "VLEVO VBOK", "KONEC"});
    NaucMnoho(v, 10000);
    if (!cilPrvni) Napis(v, {"POCHOP CIL", "VLEVO VBOK", "KONEC"});
    Napis(v, {"POCHOP VOLAJICI", "OPAKUJ 99", "OPAKUJ 99", "CIL", "KONEC", "KONEC", "KONEC"});
  };
  vokin::Vokin prvni(h, {.kreslit = false});
  vokin::Vokin posledni(h, {.kreslit = false});
  priprav(prvni, true);
  priprav(posledni, false);
  Pomer("2. 9,801 calls of a command learned last / first (10,000)",
        Stridave(kolik, [&] { posledni.ZpracujRadek("VOLAJICI"); }, [&] { prvni.ZpracujRadek("VOLAJICI"); }),
        "<= 1.2");
}

// Teaching 100 definitions of five lines one after another, each timed.
double UceniNa(vokin::Vokin& v, int kolo) {
  std::vector<double> casy;
  for (int i = 0; i < 100; ++i) {
    const std::string jmeno = "NOVY " + std::to_string(kolo) + " " + std::to_string(i);
    casy.push_back(Trvani([&] {
      v.ZpracujRadek("POCHOP " + jmeno);
      Napis(v, {"OPAKUJ 4", "KROK", "KONEC", "VLEVO VBOK", "KONEC"});
    }));
  }
  std::nth_element(casy.begin(), casy.begin() + 50, casy.end());
  return casy[50];
}

// The same figure taken on an empty memory and on one of 10,000 definitions.
struct PrazdnaAPlna {
  TichyHostitel h = Tichy();
  vokin::Vokin prazdna{h, {.kreslit = false}};
  vokin::Vokin plna{h, {.kreslit = false}};
  PrazdnaAPlna() {
    for (vokin::Vokin* v : {&prazdna, &plna}) v->Start();
    NaucMnoho(plna, 10000);
  }
};

void UceniPodlePameti(int kolik) {
  PrazdnaAPlna p;
  vokin::Vokin& prazdna = p.prazdna;
  vokin::Vokin& plna = p.plna;
  // Each side is the median of its own hundred definitions, the best of the rounds.
  Dvojice d;
  for (int i = 0; i < kolik; ++i) {
    d.citatel = std::min(d.citatel, UceniNa(plna, i));
    d.jmenovatel = std::min(d.jmenovatel, UceniNa(prazdna, i));
  }
  Pomer("2. teaching one definition, 10,000 definitions / empty", d, "<= 1.5");
}

void KratkyBehPodlePameti(int kolik) {
  PrazdnaAPlna p;
  vokin::Vokin& prazdna = p.prazdna;
  vokin::Vokin& plna = p.plna;
  for (vokin::Vokin* v : {&prazdna, &plna}) Napis(*v, {"POCHOP KRATKY", "VLEVO VBOK", "VLEVO VBOK", "KONEC"});
  // Each run is short: many in a row make one figure.
  auto tisic = [](vokin::Vokin& v) {
    return [&v] {
      for (int k = 0; k < 1000; ++k) v.ZpracujRadek("KRATKY");
    };
  };
  Pomer("2. 1,000 short runs, 10,000 definitions / empty memory", Stridave(kolik, tisic(plna), tisic(prazdna)),
        "<= 1.2");
}

double ChybaNaDefinici(int radku) {
  TichyHostitel h = Tichy();
  vokin::Vokin v(h, {.kreslit = false});
  v.Start();
  v.ZpracujRadek("POCHOP DLOUHY");
  for (int i = 0; i < radku; ++i) v.ZpracujRadek("KROK");
  v.ZpracujRadek("KONEC");
  return Trvani([&] { v.ZpracujRadek("CHYBA"); });
}

void ChybaLinearni() {
  const Dvojice d{ChybaNaDefinici(100000), ChybaNaDefinici(50000)};
  Pomer("12. CHYBA of a 100,000-line / 50,000-line definition", d, "about 2 (linear)");
  std::printf("%-58s %8.4f s\n", "12. CHYBA of a 100,000-line definition", d.citatel);
}

}  // namespace

int main(int argc, char** argv) {
  const int kolik = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  ExekutorProtiSmycce(kolik);
  VolaniPodleMista(kolik);
  UceniPodlePameti(kolik);
  KratkyBehPodlePameti(kolik);
  ChybaLinearni();
  std::fflush(stdout);
  return 0;
}
