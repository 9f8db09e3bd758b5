#include "app/shell/dialogy.h"

#include <QKeyEvent>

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

void UkazModalne(QDialog* dialog) {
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
