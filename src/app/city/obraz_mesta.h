#pragma once
// Image_Mesto: the core's canvas shown pixel for pixel, never smoothed; at
// a zoom each canvas pixel is a square of that many pixels.
#include <QImage>
#include <QWidget>
#include <functional>

#include "city/platno.h"

namespace vokin {

// A view of the canvas's pixels (0xFFRRGGBB is what Format_RGB32 holds);
// valid until the canvas changes its size.
QImage ObrazPlatna(const Platno& platno);

class ObrazMesta : public QWidget {
  Q_OBJECT

 public:
  // The canvas to show (the present's or a past step's), asked for at each
  // painting: the core writes its pixels when they are read.
  using Zdroj = std::function<const Platno&()>;
  ObrazMesta(Zdroj zdroj, QWidget* rodic);

  int Meritko() const { return meritko_; }
  void NastavMeritko(int meritko);
  // Paints now. The canvas is brought up to date before the paint event
  // goes out, so that whatever watches the event sees what is painted.
  void PrekresliHned();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Zdroj zdroj_;
  int meritko_ = 1;
};

}  // namespace vokin
