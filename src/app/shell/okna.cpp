#include "app/shell/okna.h"

namespace vokin {

Qt::WindowFlags NastrojoveOkno() {
  return Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::WindowMinMaxButtonsHint;
}

Qt::WindowFlags PevneNastrojoveOkno() {
  return Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::MSWindowsFixedSizeDialogHint;
}

double MeritkoZ120Dpi(const QWidget* okno) { return okno->logicalDpiX() / 120.0; }

void NastavBarvuPozadi(QWidget* okno, QColor barva) {
  QPalette p = okno->palette();
  p.setColor(QPalette::Window, barva);
  okno->setPalette(p);
  okno->setAutoFillBackground(true);
}

}  // namespace vokin
