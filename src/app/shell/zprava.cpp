#include "app/shell/zprava.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/shell/dialogy.h"

namespace vokin {

namespace {

QMessageBox::Icon Ikona(DruhZpravy druh) {
  switch (druh) {
    case DruhZpravy::Chyba: return QMessageBox::Critical;
    case DruhZpravy::Varovani: return QMessageBox::Warning;
    case DruhZpravy::Potvrzeni: return QMessageBox::Question;
    case DruhZpravy::Informace: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Odpoved UkazZpravu(QWidget* rodic, DruhZpravy druh, Tlacitka tlacitka, const QString& text) {
  const VratKlavesnici vrat;
  QMessageBox box(Ikona(druh), QString::fromUtf8(NazevAplikace), text, QMessageBox::NoButton, rodic);
  // The tool windows stay on top; a box behind them could not be answered.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  if (tlacitka == Tlacitka::Ok) {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return Odpoved::Ok;
  }
  QPushButton* ano = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
  QPushButton* ne = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
  box.setDefaultButton(ano);
  box.setEscapeButton(ne);
  box.exec();
  return box.clickedButton() == ano ? Odpoved::Ano : Odpoved::Ne;
}

}  // namespace vokin
