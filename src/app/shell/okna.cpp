#include "app/shell/okna.h"

#include <QCoreApplication>
#include <QEvent>

namespace vokin {

Qt::WindowFlags NastrojoveOkno() {
  return Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::WindowMinMaxButtonsHint;
}

Qt::WindowFlags PevneNastrojoveOkno() {
  return Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::MSWindowsFixedSizeDialogHint;
}

namespace {

class StrazZavreni : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objekt, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    return QObject::eventFilter(objekt, event);
  }
};

}  // namespace

void ZakazZavreni(QWidget* okno) {
  static StrazZavreni* straz = new StrazZavreni(QCoreApplication::instance());
  okno->installEventFilter(straz);
}

double MeritkoZ120Dpi(const QWidget* okno) { return okno->logicalDpiX() / 120.0; }

void NastavBarvuPozadi(QWidget* okno, QColor barva) {
  QPalette p = okno->palette();
  p.setColor(QPalette::Window, barva);
  okno->setPalette(p);
  okno->setAutoFillBackground(true);
}

}  // namespace vokin
