// Time from process start to the first painted frame, and peak memory, of
// Vokin and of a minimal Qt Widgets program built the same way that shows
// what Vokin must show at start: a maximised main window with a menu and four
// small tool windows, created in Vokin's order and placed where Vokin places
// its own, nothing else in them.
//
//   vokin_bench_start vokin|minimal T0
//
// The first painted frame is the moment every window shown at start has been
// painted once; beside it the processor time the process had used by then
// (user and system), which a loaded machine disturbs less than the wall clock. T0 is the wall clock in nanoseconds taken just before the
// process was started (date +%s%N); bench/start.sh runs both programs
// alternately and prints the medians.
#include <sys/resource.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/shell/aplikace.h"
#include "app/shell/rozvrzeni.h"

namespace {

long long TedNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Notes when every window shown at start has been painted once, then ends the
// program once the event loop is idle again.
class HlidacKresleni : public QObject {
 public:
  HlidacKresleni(long long t0, const char* nazev) : t0_(t0), nazev_(nazev) {}

  bool eventFilter(QObject* objekt, QEvent* udalost) override {
    if (udalost->type() == QEvent::Paint && !hotovo_ && objekt->isWidgetType()) {
      nakreslena_.insert(static_cast<QWidget*>(objekt)->window());
      if (VseNakresleno()) Hotovo();
    }
    return false;
  }

 private:
  bool VseNakresleno() const {
    int viditelnych = 0;
    for (QWidget* okno : QApplication::topLevelWidgets()) {
      if (!okno->isVisible()) continue;
      ++viditelnych;
      if (!nakreslena_.contains(okno)) return false;
    }
    return viditelnych > 0;
  }

  void Hotovo() {
    hotovo_ = true;
    const double ms = static_cast<double>(TedNs() - t0_) / 1e6;
    QTimer::singleShot(0, [this, ms] {
      rusage r{};
      getrusage(RUSAGE_SELF, &r);
      const auto msCpu = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
      };
      std::printf("%s first_paint_ms=%.1f peak_rss_kib=%ld cpu_ms=%.1f\n", nazev_, ms, r.ru_maxrss,
                  msCpu(r.ru_utime) + msCpu(r.ru_stime));
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  }

  long long t0_;
  const char* nazev_;
  bool hotovo_ = false;
  QSet<QWidget*> nakreslena_;
};

// The reference: the main window with Vokin's four menus, and four empty tool
// windows of the sizes and places of Vokin's, created in Vokin's order (city,
// console, known commands, palette) and shown in the order Vokin shows them.
int Referencni() {
  QMainWindow hlavni;
  for (const char* nabidka : {"Projekt", "Město", "Nápověda"})
    hlavni.menuBar()->addMenu(QString::fromUtf8(nabidka))->addAction(QStringLiteral("Položka"));
  hlavni.menuBar()->addAction(QStringLiteral("O programu"));
  const Qt::WindowFlags nastroj = Qt::Tool | Qt::WindowStaysOnTopHint;
  std::array<std::unique_ptr<QWidget>, 4> okna;
  for (auto& okno : okna) okno = std::make_unique<QWidget>(nullptr, nastroj);
  QWidget& mesto = *okna[0];
  QWidget& ovladani = *okna[1];
  QWidget& seznam = *okna[2];
  QWidget& paleta = *okna[3];
  hlavni.setGeometry(hlavni.screen()->availableGeometry());
  hlavni.showMaximized();
  const vokin::Rozvrzeni r = vokin::SpoctiRozvrzeni(
      {hlavni.screen()->geometry(), hlavni.menuBar()->sizeHint().height(), QSize(211, 211), QSize(153, 111)});
  mesto.setGeometry(r.mesto);
  mesto.show();
  paleta.setGeometry(r.paleta);
  paleta.show();
  ovladani.setGeometry(r.ovladani);
  ovladani.show();
  seznam.setGeometry(r.seznam);
  seznam.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vokin_bench_start vokin|minimal T0\n");
    return 2;
  }
  const bool jeVokin = std::strcmp(argv[1], "vokin") == 0;
  const long long t0 = std::atoll(argv[2]);
  QApplication aplikace(argc, argv);
  HlidacKresleni hlidac(t0, jeVokin ? "vokin" : "minimal");
  aplikace.installEventFilter(&hlidac);

  if (!jeVokin) return Referencni();
  vokin::Aplikace vokin;
  vokin.Spust();
  return QApplication::exec();
}
