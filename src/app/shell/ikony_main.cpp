// Writes the program's picture as the desktop's icon files:
// <folder>/<N>x<N>/apps/cz.vokin.Vokin.png for N = 64, 128, 256.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "app/shell/ikona.h"

int main(int argc, char* argv[]) {
  // Exit code 2 means wrong usage and 1 means a folder or file could not be written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: vokin-ikony FOLDER\n");
    return 2;
  }
  for (const int meritko : {1, 2, 4}) {
    const QImage obraz = vokin::IkonaProgramu(meritko);
    // Scales 1, 2 and 4 turn the 64-pixel picture into widths of 64, 128 and 256; %2 fills both
    // halves of the size, as in FOLDER/128x128/apps.
    const QString slozka = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(obraz.width());
    if (!QDir().mkpath(slozka) || !obraz.save(slozka + QStringLiteral("/cz.vokin.Vokin.png"), "PNG")) {
      std::fprintf(stderr, "vokin-ikony: cannot write %s\n", qPrintable(slozka));
      return 1;
    }
  }
  return 0;
}
