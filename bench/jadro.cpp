// The core's costs as ratios measured side by side in one run, so that the
// machine's drift cancels out:
//
//   build/bench/vokin_bench_jadro [opakovani]
//
// - a learned command of 970,299 turns run as vokin-run runs it, against a
//   plain loop calling the robot's own turn as often;
// - the same run drawn onto the canvas, against undrawn;
// - laps along the walls of a 20 x 20, 10 x 10 and 2 x 2 city (walking) and
//   the turns alone, drawn against undrawn, as min / median / max of the
//   ratios of alternated pairs;
// - a call of a command learned after 10,000 others, against one learned first;
// - teaching one definition on a memory of 10,000 definitions, against an
//   empty memory;
// - a short command run in a memory of 10,000 definitions, against an empty one;
// - CHYBA deleting a definition of 50,000 and of 100,000 lines (linear: ratio 2).
//
// Times are the thread's processor time, best of the given number of tries.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "cp1250.h"
#include "procesorovy_cas.h"
#include "rozpeti.h"
#include "vokin.h"

namespace {

using Hodiny = vokin::bench::ProcesorovyCas;

class TichyHostitel : public vokin::Hostitel {
 public:
  vokin::Odpoved Zprava(vokin::DruhZpravy, vokin::Tlacitka, const vokin::Text& text) override {
    if (hlasit) std::fprintf(stderr, "zprava: %s\n", vokin::DoUtf8(text).c_str());
    return vokin::Odpoved::Ano;
  }
  int PocetOpakovani() override { return 1; }
  vokin::Text UrceniPodminky(const vokin::Text&) override { return "JE ZED"; }
  void Prodleva() override { ++akce; }
  long akce = 0;
  bool hlasit = true;
};

// Seconds of the fastest of n calls.
double Nejlepsi(int n, const std::function<void()>& co) {
  double nejlepsi = 1e30;
  for (int i = 0; i < n; ++i) {
    const auto zacatek = Hodiny::now();
    co();
    nejlepsi = std::min(nejlepsi, std::chrono::duration<double>(Hodiny::now() - zacatek).count());
  }
  return nejlepsi;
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

void Pomer(const char* co, double citatel, double jmenovatel, const char* cil) {
  std::printf("%-58s %8.4f s / %8.4f s = %6.2f x   (goal %s)\n", co, citatel, jmenovatel,
              citatel / jmenovatel, cil);
}

void ExekutorProtiSmycce(int kolik) {
  TichyHostitel h;
  vokin::Vokin v(h);
  v.kresleni.NastavKresleni(false);
  v.Start();
  NaucTOCENI(v);
  constexpr long Otoceni = 99L * 99 * 99;
  double smycka = 0;
  double beh = 0;
  // Alternated, so both see the same machine.
  for (int i = 0; i < kolik; ++i) {
    const double s = Nejlepsi(1, [&] {
      for (long k = 0; k < Otoceni; ++k) v.robot.VlevoVbok();
    });
    const double b = Nejlepsi(1, [&] { v.ZpracujRadek("TOCENI"); });
    smycka = i == 0 ? s : std::min(smycka, s);
    beh = i == 0 ? b : std::min(beh, b);
  }
  Pomer("1. run of 970,299 turns / plain loop of VlevoVbok", beh, smycka, "<= 3");

  vokin::Vokin kreslici(h);
  kreslici.Start();
  NaucTOCENI(kreslici);
  double kresleny = 0;
  double nekresleny = 0;
  for (int i = 0; i < kolik; ++i) {
    const double k = Nejlepsi(1, [&] { kreslici.ZpracujRadek("TOCENI"); });
    const double n = Nejlepsi(1, [&] { v.ZpracujRadek("TOCENI"); });
    kresleny = i == 0 ? k : std::min(kresleny, k);
    nekresleny = i == 0 ? n : std::min(nekresleny, n);
  }
  Pomer("3. the same run drawn / undrawn", kresleny, nekresleny, "<= 2");
}

void VypisRozpeti(const char* co, const std::vector<double>& citatele, const std::vector<double>& jmenovatele,
                  long akci, const char* cil) {
  const Rozpeti r = RozpetiPomeru(citatele, jmenovatele);
  std::printf("%-44s %6.1f / %5.1f ns an action; ratio min %5.2f median %5.2f max %5.2f x  (%zu pairs, goal %s)\n",
              co, r.medianCitatele * 1e9 / static_cast<double>(akci),
              r.medianJmenovatele * 1e9 / static_cast<double>(akci), r.min, r.median, r.max, citatele.size(), cil);
}

// Drawn against undrawn, alternated pair by pair, on a city of rozmer x rozmer
// with the robot in the bottom left corner heading east.
void KreslenyProtiNekreslenemu(const char* co, int rozmer, std::initializer_list<const char*> prikaz, long akci,
                               int kolik) {
  TichyHostitel h;
  vokin::Vokin kreslici(h);
  vokin::Vokin nekreslici(h);
  nekreslici.kresleni.NastavKresleni(false);
  for (vokin::Vokin* v : {&kreslici, &nekreslici}) {
    v->Start();
    vokin::Mesto m;
    m.SirkaMesta = m.VyskaMesta = static_cast<int16_t>(rozmer);
    m.X = 1;
    m.Y = static_cast<int16_t>(rozmer);
    m.Smer = vokin::Vychod;
    v->uprava.NahradMesto(m);
    Napis(*v, prikaz);
  }
  std::vector<double> k, n;
  for (int i = 0; i < kolik; ++i) {
    const long pred = h.akce;
    k.push_back(Nejlepsi(1, [&] { kreslici.ZpracujRadek("TAM"); }));
    n.push_back(Nejlepsi(1, [&] { nekreslici.ZpracujRadek("TAM"); }));
    if (h.akce - pred != 2 * akci) std::fprintf(stderr, "%s: %ld actions, not %ld\n", co, h.akce - pred, 2 * akci);
  }
  VypisRozpeti(co, k, n, akci, "<= 2");
}

void ChuzeAToceni(int kolik) {
  // Laps counted so that each route is about 784,000 actions.
  KreslenyProtiNekreslenemu("walking 20 x 20, drawn / undrawn", 20,
                            {"POCHOP TAM", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 4", "OPAKUJ 19", "KROK", "KONEC",
                             "VLEVO VBOK", "KONEC", "KONEC", "KONEC", "KONEC"},
                            99L * 99 * 4 * 20, kolik);
  KreslenyProtiNekreslenemu("walking 10 x 10, drawn / undrawn", 10,
                            {"POCHOP TAM", "OPAKUJ 2", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 4", "OPAKUJ 9", "KROK",
                             "KONEC", "VLEVO VBOK", "KONEC", "KONEC", "KONEC", "KONEC", "KONEC"},
                            2L * 99 * 99 * 4 * 10, kolik);
  KreslenyProtiNekreslenemu("walking 2 x 2, drawn / undrawn", 2,
                            {"POCHOP TAM", "OPAKUJ 10", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 4", "KROK", "VLEVO VBOK",
                             "KONEC", "KONEC", "KONEC", "KONEC", "KONEC"},
                            10L * 99 * 99 * 4 * 2, kolik);
  KreslenyProtiNekreslenemu("turning 20 x 20, drawn / undrawn", 20,
                            {"POCHOP TAM", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC",
                             "KONEC", "KONEC"},
                            99L * 99 * 99, kolik);
}

// VOLAJICI calls CIL 9,801 times; CIL learned before or after 10,000 others.
void VolaniPodleMista(int kolik) {
  TichyHostitel h;
  auto priprav = [&h](vokin::Vokin& v, bool cilPrvni) {
    v.kresleni.NastavKresleni(false);
    v.Start();
    if (cilPrvni) Napis(v, {"POCHOP CIL", "VLEVO VBOK", "KONEC"});
    NaucMnoho(v, 10000);
    if (!cilPrvni) Napis(v, {"POCHOP CIL", "VLEVO VBOK", "KONEC"});
    Napis(v, {"POCHOP VOLAJICI", "OPAKUJ 99", "OPAKUJ 99", "CIL", "KONEC", "KONEC", "KONEC"});
  };
  vokin::Vokin prvni(h);
  vokin::Vokin posledni(h);
  priprav(prvni, true);
  priprav(posledni, false);
  double a = 1e30, b = 1e30;
  for (int i = 0; i < kolik; ++i) {
    b = std::min(b, Nejlepsi(1, [&] { posledni.ZpracujRadek("VOLAJICI"); }));
    a = std::min(a, Nejlepsi(1, [&] { prvni.ZpracujRadek("VOLAJICI"); }));
  }
  Pomer("2. 9,801 calls of a command learned last / first (10,000)", b, a, "<= 1.2");
}

// Teaching 100 definitions of five lines one after another, each timed.
double UceniNa(vokin::Vokin& v, int kolo) {
  std::vector<double> casy;
  for (int i = 0; i < 100; ++i) {
    const std::string jmeno = "NOVY " + std::to_string(kolo) + " " + std::to_string(i);
    casy.push_back(Nejlepsi(1, [&] {
      v.ZpracujRadek("POCHOP " + jmeno);
      Napis(v, {"OPAKUJ 4", "KROK", "KONEC", "VLEVO VBOK", "KONEC"});
    }));
  }
  std::nth_element(casy.begin(), casy.begin() + 50, casy.end());
  return casy[50];
}

// The same figure taken on an empty memory and on one of 10,000 definitions.
struct PrazdnaAPlna {
  TichyHostitel h;
  vokin::Vokin prazdna{h};
  vokin::Vokin plna{h};
  PrazdnaAPlna() {
    for (vokin::Vokin* v : {&prazdna, &plna}) {
      v->kresleni.NastavKresleni(false);
      v->Start();
    }
    NaucMnoho(plna, 10000);
  }
};

void UceniPodlePameti(int kolik) {
  PrazdnaAPlna p;
  vokin::Vokin& prazdna = p.prazdna;
  vokin::Vokin& plna = p.plna;
  double a = 1e30, b = 1e30;
  for (int i = 0; i < kolik; ++i) {
    b = std::min(b, UceniNa(plna, i));
    a = std::min(a, UceniNa(prazdna, i));
  }
  Pomer("2. teaching one definition, 10,000 definitions / empty", b, a, "<= 1.5");
}

void KratkyBehPodlePameti(int kolik) {
  PrazdnaAPlna p;
  vokin::Vokin& prazdna = p.prazdna;
  vokin::Vokin& plna = p.plna;
  for (vokin::Vokin* v : {&prazdna, &plna}) Napis(*v, {"POCHOP KRATKY", "VLEVO VBOK", "VLEVO VBOK", "KONEC"});
  // Each run is short: many in a row make one figure.
  auto sto = [](vokin::Vokin& v) {
    return Nejlepsi(1, [&] {
      for (int k = 0; k < 1000; ++k) v.ZpracujRadek("KRATKY");
    });
  };
  double a = 1e30, b = 1e30;
  for (int i = 0; i < kolik; ++i) {
    b = std::min(b, sto(plna));
    a = std::min(a, sto(prazdna));
  }
  Pomer("2. 1,000 short runs, 10,000 definitions / empty memory", b, a, "<= 1.2");
}

double ChybaNaDefinici(int radku) {
  TichyHostitel h;
  vokin::Vokin v(h);
  v.kresleni.NastavKresleni(false);
  v.Start();
  v.ZpracujRadek("POCHOP DLOUHY");
  for (int i = 0; i < radku; ++i) v.ZpracujRadek("KROK");
  v.ZpracujRadek("KONEC");
  return Nejlepsi(1, [&] { v.ZpracujRadek("CHYBA"); });
}

void ChybaLinearni() {
  const double polovina = ChybaNaDefinici(50000);
  const double cela = ChybaNaDefinici(100000);
  Pomer("12. CHYBA of a 100,000-line / 50,000-line definition", cela, polovina, "about 2 (linear)");
  std::printf("%-58s %8.4f s\n", "12. CHYBA of a 100,000-line definition", cela);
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
