#include <QApplication>
#include <csignal>
#include <cstdlib>

#include "app/shell/aplikace.h"
#include "app/shell/ikona.h"

int main(int argc, char* argv[]) {
  // A save over the file size limit fails with a message and keeps the old
  // file; the signal would end Vokin and lose the pupil's work.
  std::signal(SIGXFSZ, SIG_IGN);
  if (const char* platforma = vokin::VolbaPlatformy(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
                                                    std::getenv("QT_QPA_PLATFORM"))) {
    qputenv("QT_QPA_PLATFORM", platforma);
  }
  QApplication aplikace(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vokin"));
  // The desktop entry's name, so a Wayland desktop matches the windows to it.
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.vokin.Vokin"));
  QApplication::setWindowIcon(vokin::IkonaOken());
  vokin::Aplikace vokin;
  vokin.Spust();
  return QApplication::exec();
}
