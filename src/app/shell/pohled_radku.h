#pragma once
// A read-only box of lines that the core holds (the program memory, the
// known-command list). It draws only the lines in view, straight from the
// core's list, so a memory of 30,000 lines shows, loads and grows as fast as
// one of 30: the box is told that the lines changed and draws them again.
#include <QAbstractScrollArea>
#include <map>
#include <vector>

#include "text.h"

namespace vokin {

class PohledRadku : public QAbstractScrollArea {
 public:
  PohledRadku(const std::vector<Text>& radky, QWidget* rodic);

  // The lines changed: shows them again, scrolled to the last one when
  // naKonec; the selection is dropped. Only the rows in view whose text
  // changed are drawn again; the rest move on the screen as they are.
  void Obnov(bool naKonec = false);
  int PocetRadku() const { return pocet_; }
  QString Radek(int i) const;
  // Every line, each ended by a line break but the last.
  QString toPlainText() const;

  void scrollToBottom();
  void selectAll();
  // The running line (-1 none): marked, and scrolled into view.
  void NastavBezici(int i);
  int Bezici() const { return bezici_; }
  // Where line i is drawn, in the viewport.
  QRect ObdelnikRadku(int i) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Ctrl+C copies the selected lines, Ctrl+A selects all; the arrows and
  // page keys scroll.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int VyskaRadku() const;
  // No line now and none drawn: nothing to measure, scroll or paint.
  bool BezTextu() const;
  int Okraj() const;
  int RadekNa(QPoint bod) const;
  // Line i of the core's list, or nullptr where the box knows no such line
  // or the core has dropped it before telling: the one way the box reads it.
  const Text* TextRadku(int i) const;
  void NastavPosuvniky();
  bool Vybrany(int i) const;

  const std::vector<Text>& radky_;
  // The count the box knows: it changes only when the box is told.
  int pocet_ = 0;
  int sirkaTextu_ = 0;  // pixels of the longest line
  // The selected lines, from kotva_ to konec_ either way; -1 none.
  int kotva_ = -1;
  int konec_ = -1;
  int bezici_ = -1;
  // The text each row in view was last drawn with, by line number.
  std::map<int, Text> nakresleno_;
};

}  // namespace vokin
