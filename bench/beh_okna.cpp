// A learned command of 9,801 turns run in the application's windows at speed
// 100 and in the fastest mode: the cost of drawing and pacing per action.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/vokin_bench_beh_okna
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "app/shell/aplikace.h"

namespace {

double Zmer(vokin::Vokin& vokin) {
  const auto zacatek = std::chrono::steady_clock::now();
  vokin.ZpracujRadek("TOCENI");
  const std::chrono::duration<double> trvani = std::chrono::steady_clock::now() - zacatek;
  return trvani.count();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication aplikace(argc, argv);
  vokin::Aplikace okna;
  okna.Spust();
  QTimer::singleShot(1000, [&okna] {
    vokin::Vokin& vokin = okna.Jadro();
    for (const char* radek : {"POCHOP TOCENI", "OPAKUJ 99", "OPAKUJ 99", "VLEVO VBOK", "KONEC", "KONEC", "KONEC"}) {
      vokin.ZpracujRadek(radek);
    }
    constexpr double Akci = 99 * 99;
    const double normalne = Zmer(vokin);
    std::printf("speed 100:    %.3f s, %.1f us per action\n", normalne, normalne / Akci * 1e6);
    vokin.ridici.PrepniNejrychlejsi(true);
    const double nejrychleji = Zmer(vokin);
    std::printf("fastest mode: %.3f s, %.1f us per action\n", nejrychleji, nejrychleji / Akci * 1e6);
    QCoreApplication::quit();
  });
  return QApplication::exec();
}
