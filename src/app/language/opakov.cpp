/*
 * Builds the repeat-count dialog: a horizontal scroll bar from 1 to 99 whose value the label
 * echoes as "OPAKUJ nx", and an OK button. Vyber shows it modally and reads the bar once it has
 * closed. On the bar, Enter, Return and Escape press OK, and the arrow, page, Home and End keys
 * move it through PosunKlavesou.
 */
#include "app/language/opakov.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/shell/dialogy.h"

namespace vokin {

TPocetOpakovaniForm::TPocetOpakovaniForm() : QDialog(nullptr, DialogoveOkno()) {
  setObjectName(QStringLiteral("PocetOpakovaniForm"));
  setWindowTitle(QStringLiteral("Počet opakování"));

  Label1 = new QLabel(QStringLiteral(" OPAKUJ 1x"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(8, 16, 89, 16);
  Label1->setAlignment(Qt::AlignCenter);

  // First in the tab order, so it has the keyboard when the dialog opens.
  ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(96, 16, 121, 17);
  ScrollBar1->setRange(1, 99);
  // This is set before valueChanged is connected, so the label keeps its initial text until the
  // bar first moves.
  ScrollBar1->setValue(1);
  ScrollBar1->setPageStep(3);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setFocusPolicy(Qt::StrongFocus);
  ScrollBar1->installEventFilter(this);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TPocetOpakovaniForm::ScrollBar1Change);

  BitBtn1 = TlacitkoOk(this, QRect(72, 40, 89, 25));
  setFixedSize(249, 80);
}

void TPocetOpakovaniForm::ScrollBar1Change(int pozice) {
  Label1->setText(QStringLiteral("OPAKUJ %1x").arg(pozice));
}

int TPocetOpakovaniForm::Vyber() {
  UkazModalne(this);
  // Escape also goes through OK, so the value is read however the dialog closed. The bar is never
  // reset, so the next showing starts at the last count.
  return ScrollBar1->value();
}

bool TPocetOpakovaniForm::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == ScrollBar1 && JeZavreniKlavesou(event)) {
    BitBtn1->click();
    return true;
  }
  if (objekt == ScrollBar1 && PosunKlavesou(ScrollBar1, event)) return true;
  return QDialog::eventFilter(objekt, event);
}

}  // namespace vokin
