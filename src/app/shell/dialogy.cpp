#include "app/shell/dialogy.h"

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

}  // namespace vokin
