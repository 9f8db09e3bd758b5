/*
 * Builds the speed dialog by hand at fixed positions and keeps it in step with the core both ways.
 * Moving the scroll bar sends the value to the core at once through ScrollBar1Change.
 * ObnovRychlost reads the core's speed back into the bar and the label. Keys on the focused bar go
 * first through PosunKlavesou in the event filter.
 */
#include "app/city/rychl.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/shell/dialogy.h"

namespace vokin {

TRychlostVokinaForm::TRychlostVokinaForm(Vokin& vokin) : QDialog(nullptr, DialogoveOkno()), vokin_(vokin) {
  setObjectName(QStringLiteral("RychlostVokinaForm"));
  setWindowTitle(QStringLiteral("Vokinova rychlost"));

  Label1 = new QLabel(QStringLiteral("100%"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(216, 16, 35, 16);
  Label1->setAlignment(Qt::AlignCenter);

  ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(16, 16, 193, 17);
  // The range 1..100 matches the core's percent. The page step 5 serves PgUp and PgDn, and the
  // single step 1 serves the arrows.
  ScrollBar1->setRange(1, 100);
  ScrollBar1->setPageStep(5);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setValue(vokin_.Ridici().Rychlost);
  // Reached with Tab and moved with the arrows, PgUp and PgDn.
  ScrollBar1->setFocusPolicy(Qt::StrongFocus);
  ScrollBar1->installEventFilter(this);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TRychlostVokinaForm::ScrollBar1Change);

  BitBtn1 = TlacitkoOk(this, QRect(88, 48, 89, 33));
  setFixedSize(264, 96);
  ObnovRychlost();
}

// The core tells the host, and the host every window showing the speed.
void TRychlostVokinaForm::ScrollBar1Change(int pozice) { vokin_.NastavRychlost(pozice); }

void TRychlostVokinaForm::ObnovRychlost() {
  // setValue emits valueChanged only when the value differs, so reading back the core's own speed
  // sends nothing new to it.
  ScrollBar1->setValue(vokin_.Ridici().Rychlost);
  Label1->setText(QStringLiteral("%1%").arg(vokin_.Ridici().Rychlost));
}

void TRychlostVokinaForm::Ukaz() { UkazModalne(this); }

bool TRychlostVokinaForm::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == ScrollBar1 && PosunKlavesou(ScrollBar1, event)) return true;
  return QDialog::eventFilter(objekt, event);
}

}  // namespace vokin
