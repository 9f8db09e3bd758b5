#include "app/city/obraz_mesta.h"

#include <QPainter>
#include <utility>

namespace vokin {

QImage ObrazPlatna(const Platno& platno) {
  return QImage(reinterpret_cast<const uchar*>(platno.Data()), platno.Sirka(), platno.Vyska(),
                platno.Sirka() * static_cast<int>(sizeof(Barva)), QImage::Format_RGB32);
}

ObrazMesta::ObrazMesta(Zdroj zdroj, QWidget* rodic) : QWidget(rodic), zdroj_(std::move(zdroj)) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ObrazMesta::NastavMeritko(int meritko) {
  meritko_ = meritko;
  update();
}

void ObrazMesta::PrekresliHned() {
  zdroj_();
  repaint();
}

void ObrazMesta::paintEvent(QPaintEvent*) {
  const Platno& platno = zdroj_();
  if (platno.Sirka() == 0 || platno.Vyska() == 0) return;
  QPainter p(this);
  // One canvas pixel per logical pixel times the zoom; on a high-density
  // screen or zoomed each is repeated, not blurred.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRect(0, 0, platno.Sirka() * meritko_, platno.Vyska() * meritko_), ObrazPlatna(platno));
}

}  // namespace vokin
