/*
 * Shows the core's known-command list in a line view that fills the window, less an 8-pixel margin
 * on each side. Its font follows the city's zoom, and typing keys are turned away to the console.
 */
#include "app/shell/seznam.h"

#include <QKeyEvent>

#include "app/shell/okna.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"
#include "app/shell/pohled_radku.h"

namespace vokin {

TSeznamForm::TSeznamForm(Vokin& vokin, OknaAplikace& okna)
    : QWidget(nullptr, NastrojoveOkno()), vokin_(vokin), okna_(okna) {
  setObjectName(QStringLiteral("SeznamForm"));
  setWindowTitle(QStringLiteral("Známé příkazy"));
  // The pupil reads the list; nothing is done on a double click.
  ListBox_Seznam = new PohledRadku(vokin_.Pamet().Seznam(), this);
  ListBox_Seznam->setObjectName(QStringLiteral("ListBox_Seznam"));
  NastavMeritko(1);
  FormResize();
}

void TSeznamForm::NastavMeritko(int meritko) {
  // Laid out for 120 pixels per inch; scaled to this screen.
  QFont pismo = font();
  // Rounded before the zoom, so each zoom is an exact multiple: a factor of 1.25 gives 20 px, and
  // at zoom 3 that is 60 px.
  pismo.setPixelSize(qRound(16 * MeritkoZ120Dpi(this)) * meritko);
  setFont(pismo);
  ListBox_Seznam->Obnov(false);
}

void TSeznamForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TSeznamForm::FormResize() { ListBox_Seznam->setGeometry(8, 8, width() - 16, height() - 16); }

void TSeznamForm::keyPressEvent(QKeyEvent* event) {
  // Keys that produce text go to the console's notice instead; arrows and paging keys still reach
  // the list.
  if (!event->text().isEmpty()) {
    okna_.OvladaniForm->UpozorniNaRadek(ClenUpozorneni::Okno);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TSeznamForm::ObnovSeznam() { ListBox_Seznam->Obnov(); }

}  // namespace vokin
