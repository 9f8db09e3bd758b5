#pragma once
// A read-only box of lines that the core holds (the program memory, the
// known-command list). Only the lines in view are turned into text and
// drawn, so a memory of 30,000 lines shows, loads and grows as fast as one of
// 30: the box is told that the lines changed and asks again for what it shows.
#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <vector>

#include "text.h"

namespace vokin {

class ModelRadku : public QAbstractListModel {
 public:
  ModelRadku(const std::vector<Text>& radky, QObject* rodic);

  int rowCount(const QModelIndex& rodic = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The lines changed.
  void Obnov();
  QString Radek(int i) const;
  // The longest of the core's lines now (in characters), empty when none.
  QString Nejdelsi() const;

 private:
  const std::vector<Text>& radky_;
  // The count the box knows: it changes only when the box is told.
  int pocet_ = 0;
};

class PohledRadku : public QListView {
 public:
  PohledRadku(const std::vector<Text>& radky, QWidget* rodic);

  // The lines changed: shows them again; the box keeps its scroll position
  // only as far as the lines still reach.
  void Obnov();
  int PocetRadku() const;
  QString Radek(int i) const;
  // Every line, each ended by a line break but the last.
  QString toPlainText() const;

 protected:
  // Ctrl+C copies the selected lines.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Every row as wide as the longest line, so the box scrolls sideways to
  // its end; the height is the style's.
  class Delegat : public QStyledItemDelegate {
   public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    int sirka = 0;
  };

  ModelRadku model_;
  Delegat delegat_;
};

}  // namespace vokin
