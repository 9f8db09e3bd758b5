// Time from process start to the first painted frame, and peak memory, of
// Vokin and of a minimal Qt Widgets program built the same way.
//
//   vokin_bench_start vokin|minimal T0
//
// T0 is the wall clock in nanoseconds taken just before the process was
// started (date +%s%N); bench/start.sh runs both programs alternately and
// prints the medians.
#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/shell/aplikace.h"

namespace {

long long TedNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Notes the first paint of the watched widget, then ends the program once the
// event loop is idle again.
class HlidacKresleni : public QObject {
 public:
  HlidacKresleni(long long t0, const char* nazev) : t0_(t0), nazev_(nazev) {}
  QObject* cil = nullptr;

  bool eventFilter(QObject* objekt, QEvent* udalost) override {
    if (udalost->type() == QEvent::Paint && !hotovo_ && (cil == nullptr || objekt == cil)) {
      hotovo_ = true;
      const double ms = (TedNs() - t0_) / 1e6;
      QTimer::singleShot(0, [this, ms] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        std::printf("%s first_paint_ms=%.1f peak_rss_kib=%ld\n", nazev_, ms, r.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  long long t0_;
  const char* nazev_;
  bool hotovo_ = false;
};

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

  if (!jeVokin) {
    QLabel okno(QStringLiteral("Ahoj"));
    okno.show();
    return QApplication::exec();
  }
  vokin::Aplikace vokin;
  // The city image is the last of the start-up windows to be drawn.
  hlidac.cil = nullptr;
  vokin.Spust();
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->objectName() == QStringLiteral("Image_Mesto")) hlidac.cil = w;
  }
  return QApplication::exec();
}
