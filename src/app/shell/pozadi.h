#pragma once
// The main window's backdrop: the whole client area in one palette colour.
#include <QWidget>

namespace vokin {

class Pozadi : public QWidget {
  Q_OBJECT

 public:
  explicit Pozadi(QWidget* rodic = nullptr);
  QColor Barva() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vokin
