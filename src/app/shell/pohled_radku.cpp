#include "app/shell/pohled_radku.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/shell/prosty_styl.h"
#include "cp1250.h"

namespace vokin {

namespace {
// The running line: a marker's yellow, which the memo uses for nothing else.
const QColor BarvaBeziciho(255, 255, 0);
}  // namespace

PohledRadku::PohledRadku(const std::vector<Text>& radky, QWidget* rodic)
    : QAbstractScrollArea(rodic), radky_(radky) {
  NastavProstyStyl(this);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  NastavPosuvniky();
}

const Text* PohledRadku::TextRadku(int i) const {
  if (i < 0 || i >= pocet_ || static_cast<size_t>(i) >= radky_.size()) return nullptr;
  return &radky_[static_cast<size_t>(i)];
}

QString PohledRadku::Radek(int i) const {
  // Lines the core has dropped before telling show empty until the box is told.
  const Text* text = TextRadku(i);
  return text ? QString::fromStdString(DoUtf8(*text)) : QString();
}

QString PohledRadku::toPlainText() const {
  QStringList radky;
  for (int i = 0; i < pocet_; ++i) radky << Radek(i);
  return radky.join(QLatin1Char('\n'));
}

void PohledRadku::Obnov(bool naKonec) {
  pocet_ = static_cast<int>(radky_.size());
  // One character is one byte in the core's encoding. As many of the widest
  // capital: exact in the memory's fixed-pitch font, enough in the list's.
  const auto nejdelsi = std::max_element(radky_.begin(), radky_.end(),
                                         [](const Text& a, const Text& b) { return a.size() < b.size(); });
  const auto znaku = nejdelsi == radky_.end() ? 0 : static_cast<qsizetype>(nejdelsi->size());
  sirkaTextu_ = znaku == 0 ? 0 : fontMetrics().horizontalAdvance(QString(znaku, QLatin1Char('W')));
  if (kotva_ >= 0) {
    kotva_ = konec_ = -1;
    viewport()->update();
  }
  NastavPosuvniky();
  if (naKonec) scrollToBottom();
  if (BezTextu()) return;
  const int prvni = verticalScrollBar()->value();
  const int posledni = prvni + viewport()->height() / VyskaRadku() + 2;
  for (int i = prvni; i < posledni; ++i) {
    const auto n = nakresleno_.find(i);
    const Text* text = TextRadku(i);
    if (n == nakresleno_.end() ? text != nullptr : text == nullptr || n->second != *text)
      viewport()->update(ObdelnikRadku(i));
  }
}

int PohledRadku::VyskaRadku() const { return fontMetrics().height() + 2; }

int PohledRadku::Okraj() const { return 3; }

bool PohledRadku::BezTextu() const { return pocet_ == 0 && nakresleno_.empty(); }

void PohledRadku::NastavPosuvniky() {
  // Nothing to scroll. The font is not asked for its measures: the first
  // asking loads it, and the empty memory at start need not wait for that.
  if (BezTextu()) {
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setRange(0, 0);
    return;
  }
  const int vidno = std::max(1, viewport()->height() / VyskaRadku());
  verticalScrollBar()->setRange(0, std::max(0, pocet_ - vidno));
  verticalScrollBar()->setPageStep(vidno);
  verticalScrollBar()->setSingleStep(1);
  const int sirka = viewport()->width();
  horizontalScrollBar()->setRange(0, std::max(0, sirkaTextu_ + 2 * Okraj() - sirka));
  horizontalScrollBar()->setPageStep(std::max(1, sirka));
  horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void PohledRadku::scrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void PohledRadku::selectAll() {
  kotva_ = pocet_ > 0 ? 0 : -1;
  konec_ = pocet_ - 1;
  viewport()->update();
}

void PohledRadku::NastavBezici(int i) {
  if (i == bezici_) return;
  if (bezici_ >= 0) viewport()->update(ObdelnikRadku(bezici_));
  bezici_ = i;
  if (i < 0) return;
  // Into view, a few lines of context above where there is room.
  QScrollBar* svisly = verticalScrollBar();
  const int vidno = std::max(1, viewport()->height() / VyskaRadku());
  if (i < svisly->value() || i >= svisly->value() + vidno) svisly->setValue(i - vidno / 3);
  viewport()->update(ObdelnikRadku(i));
}

QRect PohledRadku::ObdelnikRadku(int i) const {
  const int vyska = VyskaRadku();
  return {0, (i - verticalScrollBar()->value()) * vyska, viewport()->width(), vyska};
}

bool PohledRadku::Vybrany(int i) const {
  return kotva_ >= 0 && i >= std::min(kotva_, konec_) && i <= std::max(kotva_, konec_);
}

int PohledRadku::RadekNa(QPoint bod) const {
  const int i = verticalScrollBar()->value() + bod.y() / VyskaRadku();
  return std::clamp(i, 0, std::max(0, pocet_ - 1));
}

void PohledRadku::paintEvent(QPaintEvent* event) {
  // The viewport fills its own background; no line to draw.
  if (BezTextu()) return;
  QPainter malir(viewport());
  const int vyska = VyskaRadku();
  const int vrchol = verticalScrollBar()->value();
  const int prvni = vrchol + std::max(0, event->rect().top()) / vyska;
  const int posledni = std::min(pocet_, vrchol + event->rect().bottom() / vyska + 1);
  // Rows out of view are forgotten; a row the paint covers is what it draws.
  const int dole = vrchol + viewport()->height() / vyska + 2;
  std::erase_if(nakresleno_, [&](const auto& r) {
    return r.first < vrchol || r.first >= dole ||
           (r.first >= prvni && r.first >= pocet_ && ObdelnikRadku(r.first).intersects(event->rect()));
  });
  const int x = Okraj() - horizontalScrollBar()->value();
  // The baseline of a line centred in its row; drawing at a point is the
  // quick way for one plain line.
  const int doUcari = (vyska - fontMetrics().height()) / 2 + fontMetrics().ascent();
  for (int i = prvni; i < posledni; ++i) {
    const QRect radek = ObdelnikRadku(i);
    const bool vybrany = Vybrany(i);
    if (vybrany)
      malir.fillRect(radek, palette().brush(QPalette::Highlight));
    else if (i == bezici_)
      malir.fillRect(radek, BarvaBeziciho);
    malir.setPen(palette().color(vybrany ? QPalette::HighlightedText : QPalette::Text));
    malir.drawText(QPoint(x, radek.top() + doUcari), Radek(i));
    // A line the core dropped before telling is drawn empty, and remembered so.
    const Text* text = TextRadku(i);
    nakresleno_[i] = text ? *text : Text();
  }
}

void PohledRadku::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  NastavPosuvniky();
}

// The rows move on the screen as they are; only the uncovered ones are drawn.
void PohledRadku::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy * VyskaRadku()); }

void PohledRadku::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pocet_ == 0) return;
  const int i = RadekNa(event->position().toPoint());
  if (!(event->modifiers() & Qt::ShiftModifier) || kotva_ < 0) kotva_ = i;
  konec_ = i;
  viewport()->update();
}

void PohledRadku::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || kotva_ < 0) return;
  konec_ = RadekNa(event->position().toPoint());
  viewport()->update();
}

void PohledRadku::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    if (kotva_ >= 0) {
      QStringList radky;
      for (int i = std::min(kotva_, konec_); i <= std::max(kotva_, konec_); ++i) radky << Radek(i);
      QApplication::clipboard()->setText(radky.join(QLatin1Char('\n')));
    }
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  QScrollBar* svisly = verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_Up: svisly->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Down: svisly->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case Qt::Key_PageUp: svisly->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: svisly->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Home: svisly->triggerAction(QAbstractSlider::SliderToMinimum); return;
    case Qt::Key_End: svisly->triggerAction(QAbstractSlider::SliderToMaximum); return;
    case Qt::Key_Left: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Right: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    default: QAbstractScrollArea::keyPressEvent(event);
  }
}

}  // namespace vokin
