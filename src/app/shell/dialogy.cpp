#include "app/shell/dialogy.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace vokin {

Qt::WindowFlags DialogoveOkno() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
}

QPushButton* TlacitkoOk(QDialog* dialog, const QRect& misto) {
  auto* ok = new QPushButton(QStringLiteral("&OK"), dialog);
  ok->setObjectName(QStringLiteral("BitBtn1"));
  ok->setGeometry(misto);
  ok->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogOkButton));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  return ok;
}

namespace {

QMargins Ramecek(const QWidget* okno) {
  const QRect g = okno->geometry();
  const QRect f = okno->frameGeometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// Before its first showing a window's frame is not known yet; the frame of a
// window already on screen is the best guess, so the dialog does not open
// half a caption too low.
QMargins OdhadRamecku(const QWidget* okno) {
  if (const QMargins vlastni = Ramecek(okno); !vlastni.isNull()) return vlastni;
  for (const QWidget* jine : QApplication::topLevelWidgets()) {
    if (jine == okno || !jine->isVisible() || jine->isMaximized()) continue;
    if (const QMargins cizi = Ramecek(jine); !cizi.isNull()) return cizi;
  }
  return {};
}

void Vystred(QDialog* dialog) {
  // A message box lays itself out only when shown; its size is wanted now.
  if (!dialog->isVisible()) dialog->adjustSize();
  QRect okno = dialog->geometry().marginsAdded(OdhadRamecku(dialog));
  okno.moveCenter(dialog->screen()->geometry().center());
  dialog->move(okno.topLeft());
}

// Centres a dialog again whenever it is shown, moved or resized during the
// first moments of its showing (until the pupil moves it with the mouse).
class Stredeni : public QObject {
 public:
  explicit Stredeni(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}
  bool eventFilter(QObject*, QEvent* event) override {
    const auto druh = event->type();
    // Counted from the showing: on a busy machine the window manager's own
    // placement may come long after the dialog was asked to show.
    if (druh == QEvent::Show && !hodiny_.isValid()) hodiny_.start();
    const bool pozde = hodiny_.isValid() && hodiny_.elapsed() > DobaStredeni;
    if (druh == QEvent::Hide || pozde || QApplication::mouseButtons() != Qt::NoButton) {
      dialog_->removeEventFilter(this);
      deleteLater();
      return false;
    }
    if (druh == QEvent::Show || druh == QEvent::Move || druh == QEvent::Resize) {
      QTimer::singleShot(0, this, [this] { Vystred(dialog_); });
    }
    return false;
  }

 private:
  static constexpr qint64 DobaStredeni = 1500;  // ms
  QDialog* dialog_;
  QElapsedTimer hodiny_;
};

}  // namespace

void UkazModalne(QDialog* dialog) {
  Vystred(dialog);
  // Once shown its real frame is known, and a window manager may place a
  // window shown again where it likes: centred again as it appears.
  dialog->installEventFilter(new Stredeni(dialog));
  dialog->exec();
}

bool PosunKlavesou(QScrollBar* lista, const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // Qt's scroll bars invert their keys (made for vertical ones, where Up
  // lowers); on a horizontal bar Left must lower and PgDn raise.
  QAbstractSlider::SliderAction akce = QAbstractSlider::SliderNoAction;
  switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Left: akce = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Right: akce = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: akce = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: akce = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_Home: akce = QAbstractSlider::SliderToMinimum; break;
    case Qt::Key_End: akce = QAbstractSlider::SliderToMaximum; break;
    default: return false;
  }
  lista->triggerAction(akce);
  return true;
}

bool JeZavreniKlavesou(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int klavesa = static_cast<const QKeyEvent*>(event)->key();
  return klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter || klavesa == Qt::Key_Escape;
}

}  // namespace vokin
