#include "app/shell/ikona.h"

#include "app/city/obraz_mesta.h"
#include "city/obrazek_programu.h"

namespace vokin {

QImage IkonaProgramu(int meritko) {
  const Platno obrazek = ObrazekProgramu();
  // A copy: the view of the canvas dies with it.
  const QImage obraz = ObrazPlatna(obrazek).convertToFormat(QImage::Format_RGB888);
  if (meritko <= 1) return obraz;
  return obraz.scaled(obraz.size() * meritko, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon IkonaOken() {
  QIcon ikona;
  for (const int meritko : {1, 2, 4}) ikona.addPixmap(QPixmap::fromImage(IkonaProgramu(meritko)));
  return ikona;
}

}  // namespace vokin
