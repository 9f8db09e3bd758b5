#pragma once
// Image_Mesto: the core's canvas shown pixel for pixel, never smoothed; at
// a zoom each canvas pixel is a square of that many pixels.
#include <QImage>
#include <QWidget>

#include "city/platno.h"

namespace vokin {

// A view of the canvas's pixels (0xFFRRGGBB is what Format_RGB32 holds);
// valid until the canvas changes its size.
QImage ObrazPlatna(const Platno& platno);

class ObrazMesta : public QWidget {
  Q_OBJECT

 public:
  ObrazMesta(const Platno& platno, QWidget* rodic);

  int Meritko() const { return meritko_; }
  // Shows another canvas (the present's or a past step's).
  void NastavPlatno(const Platno& platno) { platno_ = &platno; }
  void NastavMeritko(int meritko);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Platno* platno_;
  int meritko_ = 1;
};

}  // namespace vokin
