#include "app/shell/zprava.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/shell/dekorace.h"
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
  QMessageBox box(Ikona(druh), QString::fromUtf8(NazevAplikace), text, QMessageBox::NoButton, rodic);
  PozadejRam(&box, TlacitkaRamu::JenZavrit);
  if (tlacitka == Tlacitka::Ok) {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    UkazModalne(&box);
    return Odpoved::Ok;
  }
  QPushButton* ano = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
  QPushButton* ne = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
  // Every question asks before work is discarded or overwritten: a
  // reflexive Enter must lose nothing.
  box.setDefaultButton(ne);
  // Esc and a close button drawn by the window manager answer No.
  box.setEscapeButton(ne);
  UkazModalne(&box);
  return box.clickedButton() == ano ? Odpoved::Ano : Odpoved::Ne;
}

}  // namespace vokin
