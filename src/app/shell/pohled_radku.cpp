#include "app/shell/pohled_radku.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <algorithm>

#include "cp1250.h"

namespace vokin {

ModelRadku::ModelRadku(const std::vector<Text>& radky, QObject* rodic)
    : QAbstractListModel(rodic), radky_(radky) {}

int ModelRadku::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : pocet_; }

QVariant ModelRadku::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Radek(index.row());
}

QString ModelRadku::Radek(int i) const {
  // Lines the core has dropped before telling show empty until the box is told.
  if (i < 0 || static_cast<size_t>(i) >= radky_.size()) return {};
  return QString::fromStdString(DoUtf8(radky_[static_cast<size_t>(i)]));
}

void ModelRadku::Obnov() {
  beginResetModel();
  pocet_ = static_cast<int>(radky_.size());
  endResetModel();
}

QString ModelRadku::Nejdelsi() const {
  // One character is one byte in the core's encoding.
  const auto nejdelsi = std::max_element(radky_.begin(), radky_.end(),
                                         [](const Text& a, const Text& b) { return a.size() < b.size(); });
  return nejdelsi == radky_.end() ? QString() : QString::fromStdString(DoUtf8(*nejdelsi));
}

QSize PohledRadku::Delegat::sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const {
  QSize velikost = QStyledItemDelegate::sizeHint(volby, index);
  velikost.setWidth(std::max(velikost.width(), sirka));
  return velikost;
}

PohledRadku::PohledRadku(const std::vector<Text>& radky, QWidget* rodic)
    : QListView(rodic), model_(radky, this), delegat_(this) {
  setModel(&model_);
  setItemDelegate(&delegat_);
  // Every row is one line of one font: the box measures one and knows all.
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void PohledRadku::Obnov() {
  // The longest line in characters is the widest in the memory's fixed-pitch
  // font; a little room after it. Set before the box measures its rows again.
  const QString nejdelsi = model_.Nejdelsi();
  delegat_.sirka = nejdelsi.isEmpty() ? 0 : fontMetrics().horizontalAdvance(nejdelsi) + 2 * fontMetrics().averageCharWidth();
  model_.Obnov();
}

int PohledRadku::PocetRadku() const { return model_.rowCount(); }

QString PohledRadku::Radek(int i) const { return model_.Radek(i); }

QString PohledRadku::toPlainText() const {
  QStringList radky;
  for (int i = 0; i < PocetRadku(); ++i) radky << Radek(i);
  return radky.join(QLatin1Char('\n'));
}

void PohledRadku::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QModelIndexList vybrane = selectionModel()->selectedRows();
    std::sort(vybrane.begin(), vybrane.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList radky;
    for (const QModelIndex& i : vybrane) radky << Radek(i.row());
    if (!radky.isEmpty()) QApplication::clipboard()->setText(radky.join(QLatin1Char('\n')));
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace vokin
