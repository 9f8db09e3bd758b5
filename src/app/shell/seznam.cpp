#include "app/shell/seznam.h"

#include <QKeyEvent>
#include <QListWidget>

#include "app/shell/okna.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"
#include "cp1250.h"

namespace vokin {

TSeznamForm::TSeznamForm(Vokin& vokin, OknaAplikace& okna)
    : QWidget(nullptr, NastrojoveOkno()), vokin_(vokin), okna_(okna) {
  setObjectName(QStringLiteral("SeznamForm"));
  setWindowTitle(QStringLiteral("Známé příkazy"));
  // Laid out for 120 pixels per inch; scaled to this screen.
  QFont pismo = font();
  pismo.setPixelSize(qRound(16 * MeritkoZ120Dpi(this)));
  setFont(pismo);

  ListBox_Seznam = new QListWidget(this);
  ListBox_Seznam->setObjectName(QStringLiteral("ListBox_Seznam"));
  ListBox_Seznam->setSortingEnabled(false);
  ListBox_Seznam->setUniformItemSizes(true);
  // The pupil reads the list; nothing is done on a double click.
  ListBox_Seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FormResize();
}

void TSeznamForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TSeznamForm::FormResize() { ListBox_Seznam->setGeometry(8, 8, width() - 16, height() - 16); }

void TSeznamForm::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty()) {
    okna_.OvladaniForm->UpozorniNaRadek(ClenUpozorneni::Okno);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TSeznamForm::ObnovSeznam() {
  ListBox_Seznam->clear();
  for (const Text& jmeno : vokin_.pamet.Seznam()) {
    ListBox_Seznam->addItem(QString::fromStdString(DoUtf8(jmeno)));
  }
}

}  // namespace vokin
