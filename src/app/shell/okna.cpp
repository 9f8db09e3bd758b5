/*
 * Window flags, a close guard, a DPI scale and a background colour shared by the tool windows.
 */
#include "app/shell/okna.h"

#include <QEvent>

namespace vokin {

Qt::WindowFlags NastrojoveOkno() {
  return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
}

Qt::WindowFlags PevneNastrojoveOkno() {
  return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
}

namespace {

// Swallows Close events while dovoleno() returns false; it is parented to the guarded window, so
// it is deleted with it.
class StrazZavreni : public QObject {
 public:
  StrazZavreni(QObject* rodic, std::function<bool()> dovoleno) : QObject(rodic), dovoleno_(std::move(dovoleno)) {}
  bool eventFilter(QObject* objekt, QEvent* event) override {
    if (event->type() == QEvent::Close && !dovoleno_()) {
      event->ignore();
      return true;
    }
    return QObject::eventFilter(objekt, event);
  }

 private:
  std::function<bool()> dovoleno_;
};

}  // namespace

void ZakazZavreni(QWidget* okno, std::function<bool()> dovoleno) {
  okno->installEventFilter(new StrazZavreni(okno, std::move(dovoleno)));
}

// For example, 96 logical DPI gives 0.8 and 120 gives 1.0.
double MeritkoZ120Dpi(const QWidget* okno) { return okno->logicalDpiX() / 120.0; }

void NastavBarvuPozadi(QWidget* okno, QColor barva) {
  QPalette p = okno->palette();
  p.setColor(QPalette::Window, barva);
  okno->setPalette(p);
  okno->setAutoFillBackground(true);
}

}  // namespace vokin
