/*
 * Draws each palette button picture with QPainter into a transparent square pixmap and returns it
 * as an icon. Obrazek scales the painter so every picture is drawn in one 24 x 24 box, whatever
 * pixel size is asked for. Nakresli then picks the drawing by the enum value. All six arrow
 * pictures come from Sipka, turned about the box's centre.
 */
#include "app/city/obrazky_tlacitek.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

namespace vokin {

namespace {

const QColor Cervena(0xFF, 0, 0);

// An arrow pointing up in a 24 x 24 box, turned by uhel degrees.
void Sipka(QPainter& p, qreal uhel, qreal posunY = 0) {
  // save and restore keep the turn and the shift inside this call, so the caller's painter is
  // unchanged after the arrow.
  p.save();
  p.translate(12, 12);
  p.rotate(uhel);
  // The shift is applied after the turn, so it moves along the arrow's own axis rather than the
  // screen's.
  p.translate(0, posunY);
  QPainterPath cesta;
  // The outline has its tip at (0, -9), a head 14 wide at y = -1, and a shaft 5 wide down to y =
  // 8.
  cesta.moveTo(0, -9);
  cesta.lineTo(7, -1);
  cesta.lineTo(2.5, -1);
  cesta.lineTo(2.5, 8);
  cesta.lineTo(-2.5, 8);
  cesta.lineTo(-2.5, -1);
  cesta.lineTo(-7, -1);
  cesta.closeSubpath();
  p.fillPath(cesta, Cervena);
  p.restore();
}

void Nakresli(QPainter& p, ObrazekTlacitka druh) {
  switch (druh) {
    // Traced with scale 0.75, the turn by 180 and shift 2, an arrow point at y maps to screen y =
    // 0.75 * (10 - y). The tip (-9) lands at 14.25 and the tail (8) at 1.5, clear of the bar at
    // 19..22.
    case ObrazekTlacitka::PolozZnacku:
      p.save();
      p.scale(1, 0.75);
      Sipka(p, 180, 2);
      p.restore();
      p.fillRect(QRectF(3, 19, 18, 3), Cervena);
      break;
    case ObrazekTlacitka::ZvedniZnacku:
      // The same map for the upward arrow is 0.75 * (10 + y): the tip at 0.75 and the tail at
      // 13.5, above the bar.
      p.fillRect(QRectF(3, 19, 18, 3), Cervena);
      p.save();
      p.scale(1, 0.75);
      Sipka(p, 0, -2);
      p.restore();
      break;
    case ObrazekTlacitka::Sever: Sipka(p, 0); break;
    case ObrazekTlacitka::Vychod: Sipka(p, 90); break;
    case ObrazekTlacitka::Jih: Sipka(p, 180); break;
    case ObrazekTlacitka::Zapad: Sipka(p, 270); break;
    case ObrazekTlacitka::DevetZnacek:
      p.setPen(QPen(Cervena, 2.5));
      p.drawEllipse(QRectF(4, 4, 16, 16));
      p.drawLine(QPointF(5, 19), QPointF(19, 5));
      break;
    case ObrazekTlacitka::Zdi:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 4.5, 15, 15));
      break;
    case ObrazekTlacitka::Stop:
      p.setPen(QPen(Cervena, 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(5, 5), QPointF(19, 19));
      p.drawLine(QPointF(19, 5), QPointF(5, 19));
      break;
    case ObrazekTlacitka::Nejrychlejsi:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(2.5, 8.5, 19, 9));
      p.setBrush(Qt::black);
      p.drawEllipse(QRectF(4, 16, 5, 5));
      p.drawEllipse(QRectF(15, 16, 5, 5));
      p.fillRect(QRectF(10, 10, 4, 6), Cervena);
      p.fillRect(QRectF(8, 12, 8, 2), Cervena);
      p.setBrush(Cervena);
      p.drawEllipse(QRectF(9, 3, 5, 5));
      break;
    case ObrazekTlacitka::Pauza:
      p.fillRect(QRectF(2, 3, 20, 18), Qt::black);
      // x runs 3, 7, 11, 15, 19: five holes along each edge, the last ending at 21, inside the
      // strip's right edge at 22.
      for (int x = 3; x < 22; x += 4) {
        p.fillRect(QRectF(x, 4, 2, 2), Qt::white);
        p.fillRect(QRectF(x, 18, 2, 2), Qt::white);
      }
      p.fillRect(QRectF(3, 7, 8, 10), Qt::white);
      p.fillRect(QRectF(13, 7, 8, 10), Qt::white);
      p.setPen(QPen(Cervena, 1.5));
      // The same red figure is drawn once in each white frame, centred at x 7 and x 17.
      for (int x : {7, 17}) {
        p.drawEllipse(QPointF(x, 8.5), 1, 1);
        p.drawLine(QPointF(x, 10), QPointF(x - 1, 13));
        p.drawLine(QPointF(x - 1, 13), QPointF(x - 3, 16));
        p.drawLine(QPointF(x - 1, 13), QPointF(x + 1, 16));
        p.drawLine(QPointF(x - 3, 11), QPointF(x + 2, 11));
      }
      break;
  }
}

}  // namespace

QIcon Obrazek(ObrazekTlacitka druh, int velikost) {
  QPixmap obraz(velikost, velikost);
  // A new QPixmap's pixels are undefined, so it is cleared to transparent before drawing.
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  // Scaling by velikost / 24 lets every drawing use the 24 x 24 box. For velikost 48 each unit is
  // 2 pixels; for 16 it is two thirds of one.
  p.scale(velikost / 24.0, velikost / 24.0);
  Nakresli(p, druh);
  return QIcon(obraz);
}

}  // namespace vokin
