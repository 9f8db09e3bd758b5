#include "app/shell/dialogy.h"

#include <QKeyEvent>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace vokin {

Qt::WindowFlags DialogoveOkno() {
  return Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::MSWindowsFixedSizeDialogHint;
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

VratKlavesnici::VratKlavesnici()
    : okno_(QApplication::activeWindow()), prvek_(QApplication::focusWidget()) {}

VratKlavesnici::~VratKlavesnici() {
  if (!okno_ || !okno_->isVisible()) return;
  okno_->activateWindow();
  if (prvek_ && prvek_->isEnabled()) prvek_->setFocus();
}

void UkazModalne(QDialog* dialog) {
  const VratKlavesnici vrat;
  const QRect obrazovka = dialog->screen()->geometry();
  QRect okno = dialog->frameGeometry();
  okno.moveCenter(obrazovka.center());
  dialog->move(okno.topLeft());
  dialog->exec();
}

bool JeZavreniKlavesou(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int klavesa = static_cast<const QKeyEvent*>(event)->key();
  return klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter || klavesa == Qt::Key_Escape;
}

}  // namespace vokin
