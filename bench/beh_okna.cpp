// Runs in the application's windows, each beside a plain reference measured in
// the same run, so the ratios hold on a loaded machine:
//   rychle  the fastest mode against a minimal Qt loop that draws one field per
//           action, repaints at most once per 10 ms and handles events after
//           every action; the longest gap between two turns of the windows;
//           how soon the stop button acts (in a run with actions and in a
//           loop without any)
//   tempo   the pace at speeds 99, 90, 50 and 1, 300 waits each, against a
//           precise-timer loop repainting a 211 x 211 window each period: the
//           error of the time between the starts of two actions
//   pamet   teaching one definition on a memory of 10,000 lines against an
//           empty memory, alternately; loading a project of 10,000 definitions into the
//           windows against the core's own reading of it
//   zatez   10,000,000 actions in the fastest mode: resident memory before
//           and after
// With no argument all but zatez run. The program ends by itself.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/vokin_bench_beh_okna [mode...]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "app/city/medit.h"
#include "app/shell/aplikace.h"
#include "files/projekt_soubor.h"
#include "files/soubor.h"

namespace {

using Hodiny = std::chrono::steady_clock;

double Sekundy(Hodiny::time_point od) { return std::chrono::duration<double>(Hodiny::now() - od).count(); }

void Nauc(vokin::Vokin& vokin, std::initializer_list<const char*> radky) {
  for (const char* radek : radky) vokin.ZpracujRadek(radek);
}

double Beh(vokin::Vokin& vokin, const char* prikaz) {
  const auto zacatek = Hodiny::now();
  vokin.ZpracujRadek(prikaz);
  return Sekundy(zacatek);
}

// The reference: a window showing an image, one field drawn per action.
class Platno : public QWidget {
 public:
  Platno() : obraz_(421, 421, QImage::Format_RGB32) {
    obraz_.fill(Qt::black);
    setFixedSize(obraz_.size());
    show();
  }
  void Akce(int i) {
    QPainter p(&obraz_);
    p.fillRect((i % 20) * 20 + 1, ((i / 20) % 20) * 20 + 1, 19, 19,
               QColor::fromRgb(static_cast<unsigned>(i) * 2654435761u));
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, obraz_); }

 private:
  QImage obraz_;
};

double ReferencniSmycka(Platno& platno, int akci) {
  QElapsedTimer snimek;
  const auto zacatek = Hodiny::now();
  for (int i = 0; i < akci; ++i) {
    platno.Akce(i);
    if (!snimek.isValid() || snimek.elapsed() >= 10) {
      platno.repaint();
      snimek.start();
    }
    QCoreApplication::processEvents();
  }
  return Sekundy(zacatek);
}

// Milliseconds from the moment a stop is due until the run has ended.
double ZpozdeniStopu(vokin::Aplikace& app, const char* prikaz, int poMs) {
  QTimer stisk;
  stisk.setSingleShot(true);
  stisk.setTimerType(Qt::PreciseTimer);
  QObject::connect(&stisk, &QTimer::timeout, [&app] { app.Okna().UpravaMestaForm->RSb1->click(); });
  stisk.start(poMs);
  const auto zacatek = Hodiny::now();
  app.Jadro().ZpracujRadek(prikaz);
  const auto konec = Hodiny::now();
  // The timer was due poMs after the start; any lateness in reaching it is
  // the windows not having been given a turn.
  return std::chrono::duration<double, std::milli>(konec - (zacatek + std::chrono::milliseconds(poMs))).count();
}

void Rychle(vokin::Aplikace& app) {
  vokin::Vokin& vokin = app.Jadro();
  // 10 x 99 x 99 = 98,010 turns.
  Nauc(vokin,
       {"POCHOP TOCENI", "OPAKUJ 10", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC", "KONEC", "KONEC"});
  constexpr double Akci = 10 * 99 * 99;
  Platno platno;
  for (int kolo = 0; kolo < 2; ++kolo) {
    const double reference = ReferencniSmycka(platno, static_cast<int>(Akci));
    // The longest time the windows went without a turn during the run.
    QElapsedTimer mezera;
    qint64 nejdelsi = 0;
    QTimer hlidac;
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
      if (mezera.isValid()) nejdelsi = std::max(nejdelsi, mezera.nsecsElapsed());
      mezera.start();
    });
    hlidac.start(0);
    vokin.NastavNejrychlejsi(true);
    const double nejrychleji = Beh(vokin, "TOCENI");
    hlidac.stop();
    std::printf(
        "fastest mode: %.3f s (%.2f us/action); frame-limited Qt loop: %.3f s (%.2f us/action); "
        "ratio %.2f x; longest gap without events %.1f ms\n",
        nejrychleji, nejrychleji / Akci * 1e6, reference, reference / Akci * 1e6, reference / nejrychleji,
        static_cast<double>(nejdelsi) / 1e6);
  }
  // 99 x 99 x 99 turns, far longer than the wait for the stop.
  Nauc(vokin, {"POCHOP DLOUHE", "OPAKUJ 99", "TOCENI", "KONEC", "KONEC"});
  vokin.NastavNejrychlejsi(true);
  std::printf("stop in the fastest mode acts after %.1f ms\n", ZpozdeniStopu(app, "DLOUHE", 100));
  // Close to a million lines without an action (the limit of a run that
  // does nothing), then one turn: a loop that works but shows nothing.
  Nauc(vokin, {"POCHOP NIC", "OPAKUJ 99", "OPAKUJ 99", "OPAKUJ 30", "KDYZ JE ZED", "VLEVO VBOK", "KONEC JINAK",
               "KONEC", "KONEC", "KONEC", "KONEC", "VLEVO VBOK", "KONEC"});
  const double celyBeh = Beh(vokin, "NIC");
  std::printf("a loop without actions of %.0f ms: stop acts after %.1f ms\n", celyBeh * 1e3,
              ZpozdeniStopu(app, "NIC", static_cast<int>(celyBeh * 1e3 / 2)));
  // A frozen loop: its line limit is reached within milliseconds, but the
  // windows report it only after two seconds; the pupil stops it meanwhile.
  Nauc(vokin, {"POCHOP ZAMRZ", "DOKUD NENI ZNACKA", "KONEC", "KONEC"});
  for (int kolo = 0; kolo < 3; ++kolo) {
    std::printf("a frozen loop: stop at 300 ms acts after %.1f ms\n", ZpozdeniStopu(app, "ZAMRZ", 300));
  }
}

struct Chyby {
  double p50, p95, max;
};

Chyby Percentily(std::vector<double> chyby) {
  std::sort(chyby.begin(), chyby.end());
  auto p = [&chyby](double q) { return chyby[static_cast<size_t>(q * static_cast<double>(chyby.size() - 1))]; };
  return {p(0.5), p(0.95), chyby.back()};
}

// The reference loop: a precise single-shot timer re-armed on every timeout,
// and a window of the city's size repainted in each period, as Vokin repaints
// the city between two waits.
std::vector<double> ReferencniTempo(QWidget& okno, int ms, int kolik) {
  std::vector<double> chyby;
  QEventLoop smycka;
  QTimer casovac;
  casovac.setTimerType(Qt::PreciseTimer);
  casovac.setSingleShot(true);
  auto minule = Hodiny::now();
  QObject::connect(&casovac, &QTimer::timeout, [&] {
    const auto ted = Hodiny::now();
    chyby.push_back(std::chrono::duration<double, std::milli>(ted - minule).count() - ms);
    minule = ted;
    if (static_cast<int>(chyby.size()) == kolik) {
      smycka.quit();
    } else {
      casovac.start(ms);
      okno.repaint();
    }
  });
  casovac.start(ms);
  smycka.exec();
  return chyby;
}

// The errors of the waits of one run of kolik + 1 turns at the given speed
// (a count of at most 98: OPAKUJ takes up to 99).
std::vector<double> ChybyVokina(vokin::Aplikace& app, int rychlost, int kolik) {
  vokin::Vokin& vokin = app.Jadro();
  const int ms = 301 - 3 * rychlost;
  const std::string opakuj = "OPAKUJ " + std::to_string(kolik + 1);
  Nauc(vokin, {"POCHOP TEMPO", opakuj.c_str(), "VLEVO VBOK", "KONEC", "KONEC"});
  vokin.NastavRychlost(rychlost);
  std::vector<double> chyby;
  Hodiny::time_point minule{};
  app.Hostitel().poProdleve = [&] {
    const auto ted = Hodiny::now();
    if (minule != Hodiny::time_point{}) {
      chyby.push_back(std::chrono::duration<double, std::milli>(ted - minule).count() - ms);
    }
    minule = ted;
  };
  vokin.ZpracujRadek("TEMPO");
  app.Hostitel().poProdleve = nullptr;
  vokin.ZpracujRadek("CHYBA");  // forgets TEMPO for the next run
  vokin.NastavRychlost(100);
  return chyby;
}

void Tempo(vokin::Aplikace& app) {
  QWidget okno;
  okno.setFixedSize(211, 211);
  okno.setAutoFillBackground(true);
  okno.show();
  QCoreApplication::processEvents();
  // Each speed alternates runs of Vokin with the reference loop, a part of
  // the waits at a time, so that both see the same machine.
  for (const int rychlost : {99, 90, 50, 1}) {
    constexpr int Casti = 4;
    constexpr int VCasti = 75;
    const int ms = 301 - 3 * rychlost;
    std::vector<double> vokinovy;
    std::vector<double> referencni;
    for (int cast = 0; cast < Casti; ++cast) {
      const std::vector<double> v = ChybyVokina(app, rychlost, VCasti);
      vokinovy.insert(vokinovy.end(), v.begin(), v.end());
      const std::vector<double> r = ReferencniTempo(okno, ms, VCasti);
      referencni.insert(referencni.end(), r.begin(), r.end());
    }
    const Chyby v = Percentily(vokinovy);
    const Chyby r = Percentily(referencni);
    std::printf(
        "speed %2d (%3d ms), %3zu and %3zu waits: Vokin error p50 %+.2f p95 %+.2f max %+.2f ms; reference "
        "p50 %+.2f p95 %+.2f max %+.2f ms; p95 above the reference: %+.2f ms\n",
        rychlost, ms, vokinovy.size(), referencni.size(), v.p50, v.p95, v.max, r.p50, r.p95, r.max, v.p95 - r.p95);
    std::fflush(stdout);
  }
}

// Wall-clock and this thread's processor milliseconds: on a loaded machine the
// wall clock also counts the time others ran.
struct Cas {
  double stena = 0;
  double procesor = 0;
  Cas& operator+=(const Cas& c) {
    stena += c.stena;
    procesor += c.procesor;
    return *this;
  }
};

double ProcesorMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Stopky {
 public:
  Cas Ted() const { return {Sekundy(stena_) * 1e3, ProcesorMs() - procesor_}; }

 private:
  Hodiny::time_point stena_ = Hodiny::now();
  double procesor_ = ProcesorMs();
};

// Handing one line to the core and letting the windows show it.
Cas Radek(vokin::Vokin& vokin, const std::string& radek) {
  const Stopky stopky;
  vokin.ZpracujRadek(radek);
  QCoreApplication::processEvents();
  return stopky.Ted();
}

Cas NaucJeden(vokin::Vokin& vokin, int cislo) {
  const std::string jmeno = "P" + std::to_string(cislo);
  Cas c = Radek(vokin, "POCHOP " + jmeno);
  c += Radek(vokin, "VLEVO VBOK");
  c += Radek(vokin, "KONEC");
  return c;
}

// A project file of the given number of definitions of three lines, the city
// as it is now; removed with the object.
class ProjektNaDisku {
 public:
  ProjektNaDisku(const vokin::Vokin& vokin, int definic, const char* nazev)
      : cesta_(std::filesystem::temp_directory_path() /
               ("vokin_bench_" + std::to_string(getpid()) + "_" + nazev + ".vok")) {
    std::vector<vokin::Text> seznam = vokin.Pamet().Seznam();
    std::vector<vokin::Text> radky;
    for (int i = 0; i < definic; ++i) {
      const std::string jmeno = nazev + std::to_string(i);
      seznam.push_back(jmeno);
      radky.insert(radky.end(), {jmeno, "  VLEVO VBOK", "KONEC"});
    }
    std::ofstream(cesta_, std::ios::binary) << vokin::TextProjektu(seznam, radky, vokin.Mesto());
  }
  ~ProjektNaDisku() { std::filesystem::remove(cesta_); }
  ProjektNaDisku(const ProjektNaDisku&) = delete;
  ProjektNaDisku& operator=(const ProjektNaDisku&) = delete;
  const std::filesystem::path& Cesta() const { return cesta_; }

 private:
  std::filesystem::path cesta_;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The medians of the wall clock and of the processor time, and their ratios.
void VypisPomer(const char* co, const std::vector<Cas>& citatel, const std::vector<Cas>& jmenovatel) {
  std::vector<double> sc, pc, sj, pj;
  for (const Cas& c : citatel) {
    sc.push_back(c.stena);
    pc.push_back(c.procesor);
  }
  for (const Cas& c : jmenovatel) {
    sj.push_back(c.stena);
    pj.push_back(c.procesor);
  }
  std::printf("%s: wall %.3f / %.3f ms = %.2f x; processor %.3f / %.3f ms = %.2f x\n", co, Median(sc), Median(sj),
              Median(sc) / Median(sj), Median(pc), Median(pj), Median(pc) / Median(pj));
}

void Pamet(vokin::Aplikace& app) {
  vokin::Vokin& vokin = app.Jadro();
  // Rounds alternate between an empty memory (a new project), one of 34
  // definitions of three lines (102 lines: the console full, as it is for any
  // longer memory) and one of 3,334 (10,002 lines), so all see the same
  // machine. Each is loaded afresh for the round.
  constexpr int Kol = 12;
  constexpr int VeKole = 5;
  vokin.VytvorNovyProjekt(false);
  const ProjektNaDisku plny(vokin, 3334, "Q");
  const ProjektNaDisku plneOkno(vokin, 34, "M");
  std::vector<Cas> prazdna;
  std::vector<Cas> okno;
  std::vector<Cas> plna;
  for (int kolo = 0; kolo < Kol; ++kolo) {
    for (std::vector<Cas>* mereni : {&prazdna, &okno, &plna}) {
      if (mereni == &prazdna) {
        vokin.VytvorNovyProjekt(false);
      } else {
        vokin.NactiProjekt((mereni == &plna ? plny : plneOkno).Cesta());
      }
      QCoreApplication::processEvents();
      for (int i = 0; i < VeKole; ++i) {
        mereni->push_back(NaucJeden(vokin, i));
        vokin.ZpracujRadek("CHYBA");
        QCoreApplication::processEvents();
      }
    }
  }
  const std::string vzorku = " (median of " + std::to_string(Kol * VeKole) + ")";
  VypisPomer(("teaching one definition in the windows, 10,002 lines / empty memory" + vzorku).c_str(), plna,
             prazdna);
  VypisPomer(("teaching one definition in the windows, 10,002 lines / 102 lines" + vzorku).c_str(), plna, okno);

  // A project of 10,000 definitions: the core's own reading of the file,
  // alternated with loading it with the windows attached, each time into the
  // windows of a new project (as after start).
  vokin.VytvorNovyProjekt(false);
  const ProjektNaDisku projekt(vokin, 10000, "R");
  std::vector<Cas> jadro;
  std::vector<Cas> okna;
  std::vector<Cas> bezKresleni;
  for (int i = 0; i < 15; ++i) {
    vokin.VytvorNovyProjekt(false);
    QCoreApplication::processEvents();
    bool dobre = false;
    {
      const Stopky stopky;
      vokin::Projekt precteny;
      const vokin::VysledekCteni cteni = vokin::NactiSoubor(projekt.Cesta());
      dobre = !vokin::CtiTextProjektu(cteni.obsah, precteny);
      jadro.push_back(stopky.Ted());
    }
    const Stopky stopky;
    const bool nacteno = vokin.NactiProjekt(projekt.Cesta());
    bezKresleni.push_back(stopky.Ted());
    QCoreApplication::processEvents();
    okna.push_back(stopky.Ted());
    if (!dobre || !nacteno) std::printf("the project did not load\n");
  }
  VypisPomer(
      "loading 10,000 definitions with the windows attached, before they paint / the core's reading "
      "(median of 15)",
      bezKresleni, jadro);
  VypisPomer("the same, until the windows have painted / the core's reading", okna, jadro);
}

long RezidentniKiB() {
  long stranky = 0;
  long rezidentni = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &stranky, &rezidentni) != 2) rezidentni = 0;
    std::fclose(f);
  }
  return rezidentni * (sysconf(_SC_PAGESIZE) / 1024);
}

void Zatez(vokin::Aplikace& app) {
  vokin::Vokin& vokin = app.Jadro();
  Nauc(vokin, {"POCHOP MALO", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC", "KONEC"});
  // 10^6 passes of 10 actions that end where they began: 10,000,000 turns and steps.
  // (Teaching keeps two digits of a count: an OPAKUJ 100 here became OPAKUJ 10 and ran into the wall.)
  Nauc(vokin, {"POCHOP MNOHO", "OPAKUJ 10",  "OPAKUJ 10",  "OPAKUJ 10",  "OPAKUJ 10",  "OPAKUJ 10",
               "OPAKUJ 10",    "KROK",       "VLEVO VBOK", "VLEVO VBOK", "KROK",       "VLEVO VBOK",
               "VLEVO VBOK",   "VLEVO VBOK", "VLEVO VBOK", "VLEVO VBOK", "VLEVO VBOK", "KONEC",
               "KONEC",        "KONEC",      "KONEC",      "KONEC",      "KONEC",      "KONEC"});
  vokin.NastavNejrychlejsi(true);
  Beh(vokin, "MALO");  // warm-up: every path used once
  const long pred = RezidentniKiB();
  vokin.NastavNejrychlejsi(true);
  const double trvani = Beh(vokin, "MNOHO");
  const long po = RezidentniKiB();
  std::printf(
      "10 million actions in the fastest mode (%lld lines run): %.1f s; resident memory %ld KiB before, "
      "%ld KiB after: growth %ld KiB\n",
      static_cast<long long>(vokin.PocetKroku()), trvani, pred, po, po - pred);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication aplikace(argc, argv);
  std::vector<std::string> rezimy(argv + 1, argv + argc);
  if (rezimy.empty()) rezimy = {"rychle", "tempo", "pamet"};
  vokin::Aplikace app;
  app.Hostitel().odpovedZpravy = [](vokin::DruhZpravy, vokin::Tlacitka, const vokin::Text&) {
    return vokin::Odpoved::Ano;
  };
  app.Spust();
  int navrat = 0;
  QTimer::singleShot(500, [&] {
    for (const std::string& rezim : rezimy) {
      if (rezim == "rychle") {
        Rychle(app);
      } else if (rezim == "tempo") {
        Tempo(app);
      } else if (rezim == "pamet") {
        Pamet(app);
      } else if (rezim == "zatez") {
        Zatez(app);
      } else {
        std::fprintf(stderr, "unknown mode %s\n", rezim.c_str());
        navrat = 2;
      }
      std::fflush(stdout);
    }
    // exit, not quit: quitting asks the windows to close, and the main window
    // may ask a question first.
    QCoreApplication::exit(navrat);
  });
  QApplication::exec();
  std::fflush(stdout);
  return navrat;
}
