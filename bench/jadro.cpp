// The core's costs as ratios measured side by side in one run, so that the
// machine's drift cancels out:
//
//   build/bench/vokin_bench_jadro [opakovani]
//
// - a learned command of 970,299 turns run as vokin-run runs it, against a
//   plain loop calling the robot's own turn as often (best of the tries, and
//   min / median / max of the ratios of alternated pairs);
// - the same run drawn onto the canvas, against undrawn;
// - laps along the walls of a 20 x 20, 10 x 10 and 2 x 2 city (walking) and
//   the turns alone, drawn against undrawn, as min / median / max of the
//   ratios of alternated pairs; the drawn canvas read as the city window
//   reads it (once a frame and when the run ends), then after every action;
// - a call of a command learned after 10,000 others, against one learned first;
// - teaching one definition on a memory of 10,000 definitions, against an
//   empty memory;
// - a short command run in a memory of 10,000 definitions, against an empty one;
// - CHYBA deleting a definition of 50,000 and of 100,000 lines (linear: ratio 2).
//
// Times are the thread's processor time, best of the given number of tries.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cp1250.h"
#include "dily.h"
#include "falesny_hostitel.h"
#include "mesto_z_radku.h"
#include "procesorovy_cas.h"
#include "rozpeti.h"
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
  Napis(v, {"POCHOP TOCENI", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC", "KONEC",
            "KONEC"});
}

// n definitions of three lines each, named D0 .. D(n-1).
void NaucMnoho(vokin::Vokin& v, int n, const char* predpona = "D") {
  for (int i = 0; i < n; ++i) {
    v.ZpracujRadek("POCHOP " + std::string(predpona) + std::to_string(i));
    Napis(v, {"KROK", "VLEVO VBOK", "KONEC"});
  }
}

// Reading the canvas writes the fields drawn since it was last read.
void PrectiObraz(const vokin::Vokin& v) { (void)v.Obraz().Data(); }

void Pomer(const char* co, Dvojice d, const char* cil) {
  std::printf("%-58s %8.4f s / %8.4f s = %6.2f x   (goal %s)\n", co, d.citatel, d.jmenovatel, d.Pomer(), cil);
}

void VypisRozpeti(const char* co, const std::vector<double>& citatele, const std::vector<double>& jmenovatele,
                  long akci, const char* cil) {
  const Rozpeti r = RozpetiPomeru(citatele, jmenovatele);
  std::printf("%-44s %6.1f / %5.1f ns an action; ratio min %5.2f median %5.2f max %5.2f x  (%zu pairs, goal %s)\n",
              co, r.medianCitatele * 1e9 / static_cast<double>(akci),
              r.medianJmenovatele * 1e9 / static_cast<double>(akci), r.min, r.median, r.max, citatele.size(), cil);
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
  auto beh = [&] { v.ZpracujRadek("TOCENI"); };
  auto smycka = [&] {
    for (long k = 0; k < Otoceni; ++k) samotny.robot.VlevoVbok();
  };
  Pomer("1. run of 970,299 turns / plain loop of VlevoVbok", Stridave(kolik, beh, smycka), "<= 2");
  // The same pair by pair: the spread the machine's load gives the ratio.
  std::vector<double> b, s;
  for (int i = 0; i < std::max(kolik, 15); ++i) {
    b.push_back(Trvani(beh));
    s.push_back(Trvani(smycka));
  }
  VypisRozpeti("1. the same, pair by pair", b, s, Otoceni, "<= 2");

  vokin::Vokin kreslici(h);
  kreslici.Start();
  NaucTOCENI(kreslici);
  Pomer("3. the same run drawn / undrawn",
        Stridave(
            kolik,
            [&] {
              kreslici.ZpracujRadek("TOCENI");
              PrectiObraz(kreslici);
            },
            [&] { v.ZpracujRadek("TOCENI"); }),
        "<= 2");
}

// When the drawn run's canvas is read, which writes the fields drawn since
// the last reading: as the city window paints, when the run ends and once a
// frame (every 65,536 actions here, more often than a 16 ms frame at these
// speeds, and without asking the clock at every action, which the window
// does but which is not drawing), or after every action (the bound).
enum class Cteni { ZaSnimek, PoKazdeAkci };

// Drawn against undrawn, alternated pair by pair, on a city of rozmer x rozmer
// with the robot in the bottom left corner heading east.
void KreslenyProtiNekreslenemu(const char* co, int rozmer, std::initializer_list<const char*> prikaz, long akci,
                               int kolik, Cteni cteni) {
  TichyHostitel h = Tichy();
  vokin::Vokin kreslici(h);
  vokin::Vokin nekreslici(h, {.kreslit = false});
  // Empty, the robot in the bottom left corner heading east.
  std::vector<std::string> radky(static_cast<size_t>(rozmer), std::string(static_cast<size_t>(rozmer), '.'));
  radky.back()[0] = '>';
  const vokin::Mesto m = vokin::testy::MestoZRadku(radky);
  for (vokin::Vokin* v : {&kreslici, &nekreslici}) {
    v->Start();
    v->PrevezmiMesto(m);
    Napis(*v, prikaz);
  }
  // Only the drawn run asks to be repainted.
  uint32_t zadosti = 0;
  h.priPrekresleni = [&] {
    if (cteni == Cteni::PoKazdeAkci || (++zadosti & 0xFFFFu) == 0) PrectiObraz(kreslici);
  };
  std::vector<double> k, n;
  for (int i = 0; i < kolik; ++i) {
    const long pred = h.prodlev;
    k.push_back(Trvani([&] {
      kreslici.ZpracujRadek("TAM");
      PrectiObraz(kreslici);
    }));
    n.push_back(Trvani([&] { nekreslici.ZpracujRadek("TAM"); }));
    if (h.prodlev - pred != 2 * akci)
      std::fprintf(stderr, "%s: %ld actions, not %ld\n", co, h.prodlev - pred, 2 * akci);
  }
  const std::string popis =
      std::string(co) + (cteni == Cteni::ZaSnimek ? ", drawn / undrawn" : ", read each action");
  VypisRozpeti(popis.c_str(), k, n, akci, cteni == Cteni::ZaSnimek ? "<= 2" : "none");
}

void ChuzeAToceni(int kolik) {
  for (const Cteni cteni : {Cteni::ZaSnimek, Cteni::PoKazdeAkci}) {
    // Laps counted so that each route is about 784,000 actions.
    KreslenyProtiNekreslenemu("walking 20 x 20", 20,
                              {"POCHOP TAM", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 4", "OPAKUJ 19", "KROK", "KONEC",
                               "VLEVO VBOK", "KONEC", "KONEC", "KONEC", "KONEC"},
                              99L * 99 * 4 * 20, kolik, cteni);
    KreslenyProtiNekreslenemu("walking 10 x 10", 10,
                              {"POCHOP TAM", "OPAKUJ 2", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 4", "OPAKUJ 9", "KROK",
                               "KONEC", "VLEVO VBOK", "KONEC", "KONEC", "KONEC", "KONEC", "KONEC"},
                              2L * 99 * 99 * 4 * 10, kolik, cteni);
    KreslenyProtiNekreslenemu("walking 2 x 2", 2,
                              {"POCHOP TAM", "OPAKUJ 10", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 4", "KROK",
                               "VLEVO VBOK", "KONEC", "KONEC", "KONEC", "KONEC", "KONEC"},
                              10L * 99 * 99 * 4 * 2, kolik, cteni);
    KreslenyProtiNekreslenemu(
        "turning 20 x 20", 20,
        {"POCHOP TAM", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC", "KONEC", "KONEC"},
        99L * 99 * 99, kolik, cteni);
  }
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
        Stridave(
            kolik, [&] { posledni.ZpracujRadek("VOLAJICI"); }, [&] { prvni.ZpracujRadek("VOLAJICI"); }),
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
  ChuzeAToceni(std::max(kolik, 15));
  VolaniPodleMista(kolik);
  UceniPodlePameti(kolik);
  KratkyBehPodlePameti(kolik);
  ChybaLinearni();
  std::fflush(stdout);
  return 0;
}
