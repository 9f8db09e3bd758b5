/*
 * Builds the condition dialog: a list filled from the Podminky table, each entry converted to
 * UTF-8 for display, and a label that Vyber sets to the keyword. Vyber shows the dialog modally
 * and converts the current row back. A double click accepts, and Enter, Return or Escape in the
 * list press OK.
 */
#include "app/language/podminky.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/shell/dialogy.h"
#include "cp1250.h"
#include "language/radek.h"

namespace vokin {

TUrceniPodminkyForm::TUrceniPodminkyForm() : QDialog(nullptr, DialogoveOkno()) {
  setObjectName(QStringLiteral("UrceniPodminkyForm"));
  setWindowTitle(QStringLiteral("Výběr podmínky"));

  Label_PrvniSlovo = new QLabel(QStringLiteral("KDYZ"), this);
  Label_PrvniSlovo->setObjectName(QStringLiteral("Label_PrvniSlovo"));
  Label_PrvniSlovo->setGeometry(0, 98, 57, 16);
  Label_PrvniSlovo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(64, 8, 177, 201);
  for (const auto& podminka : Podminky) ListBox1->addItem(QString::fromStdString(DoUtf8(Text(podminka.text))));
  // Row 0 is current from the start, so there is a choice even when the pupil only presses Escape.
  ListBox1->setCurrentRow(0);
  ListBox1->installEventFilter(this);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  BitBtn1 = TlacitkoOk(this, QRect(8, 161, 49, 33));
  setFixedSize(250, 220);
}

Text TUrceniPodminkyForm::Vyber(const Text& popisek) {
  Label_PrvniSlovo->setText(QString::fromStdString(DoUtf8(popisek)));
  UkazModalne(this);
  // However the dialog was closed, the current choice counts.
  const QListWidgetItem* vybrana = ListBox1->currentItem();
  // The chosen text is converted back from UTF-8. With no current item, the first entry of
  // Podminky is given.
  return vybrana ? ZUtf8(vybrana->text().toStdString()) : Text(Podminky[0].text);
}

void TUrceniPodminkyForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes to the list on each showing, so the arrow keys and Enter work at once, without a
  // click.
  ListBox1->setFocus();
}

bool TUrceniPodminkyForm::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == ListBox1 && JeZavreniKlavesou(event)) {
    BitBtn1->click();
    return true;
  }
  return QDialog::eventFilter(objekt, event);
}

}  // namespace vokin
