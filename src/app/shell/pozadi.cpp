/*
 * Paints the main window's backdrop, filling every damaged rectangle with one fixed entry of the
 * shared palette.
 */
#include "app/shell/pozadi.h"

#include <QPaintEvent>
#include <QPainter>

#include "city/platno.h"

namespace vokin {

namespace {
constexpr int Olivova = 6;
}

Pozadi::Pozadi(QWidget* rodic) : QWidget(rodic) {
  setFocusPolicy(Qt::NoFocus);
  // Each paint covers its whole rectangle, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor Pozadi::Barva() const { return QColor::fromRgb(Paleta[Olivova]); }

void Pozadi::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), Barva());
}

}  // namespace vokin
