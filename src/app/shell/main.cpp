#include <QApplication>
#include <cstdlib>

#include "app/shell/aplikace.h"

int main(int argc, char* argv[]) {
  if (const char* platforma = vokin::VolbaPlatformy(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
                                                    std::getenv("QT_QPA_PLATFORM"))) {
    qputenv("QT_QPA_PLATFORM", platforma);
  }
  QApplication aplikace(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vokin"));
  vokin::Aplikace vokin;
  vokin.Spust();
  return QApplication::exec();
}
