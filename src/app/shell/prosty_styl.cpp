#include "app/shell/prosty_styl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace vokin {

namespace {

// The colour of the style's outlines.
QColor Obrys(const QPalette& p) { return p.window().color().darker(140); }

// What a line of colour c with opacity a (0..255) over colour pod shows.
QColor Pres(const QColor& c, int a, const QColor& pod) {
  const auto slozka = [a](int horni, int dolni) { return (horni * a + dolni * (255 - a) + 127) / 255; };
  return QColor(slozka(c.red(), pod.red()), slozka(c.green(), pod.green()), slozka(c.blue(), pod.blue()));
}

// The one-pixel edges of a rectangle.
struct Hrany {
  QRect horni, dolni, leva, prava;
  explicit Hrany(const QRect& r)
      : horni(r.left(), r.top(), r.width(), 1),
        dolni(r.left(), r.bottom(), r.width(), 1),
        leva(r.left(), r.top(), 1, r.height()),
        prava(r.right(), r.top(), 1, r.height()) {}
};

class ProstyStyl : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement prvek, const QStyleOption* volby, QPainter* malir,
                     const QWidget* okno) const override {
    if (prvek != PE_Frame) {
      QProxyStyle::drawPrimitive(prvek, volby, malir, okno);
      return;
    }
    // The box's frame: the style's one-pixel line around it, in four fills.
    const QColor cara = Obrys(volby->palette).lighter(108);
    const Hrany h(volby->rect);
    for (const QRect& hrana : {h.horni, h.dolni, h.leva, h.prava}) malir->fillRect(hrana, cara);
  }

  void drawComplexControl(ComplexControl prvek, const QStyleOptionComplex* volby, QPainter* malir,
                          const QWidget* okno) const override {
    const auto* posuvnik = qstyleoption_cast<const QStyleOptionSlider*>(volby);
    if (prvek != CC_ScrollBar || posuvnik == nullptr) {
      QProxyStyle::drawComplexControl(prvek, volby, malir, okno);
      return;
    }
    // Every part is a fill of one opaque colour: the raster engine's fast
    // path, no blending. The colours are those of the style's own bars.
    const QColor tlacitko = posuvnik->palette.button().color();
    const QColor zlab = tlacitko.darker(105);
    const QColor cara = Pres(Obrys(posuvnik->palette), 180, zlab);
    const bool vodorovny = posuvnik->orientation == Qt::Horizontal;
    const bool stisknuto = posuvnik->state & State_Sunken;
    // A part under the pointer is lighter, a pressed one darker.
    const auto barva = [&](SubControl cast) {
      if (!(posuvnik->activeSubControls & cast)) return tlacitko.lighter(104);
      return stisknuto ? tlacitko.darker(110) : tlacitko.lighter(110);
    };
    // The one-pixel line across the bar at the start or the end of r.
    const auto pricka = [vodorovny](const QRect& r, bool naKonci) {
      const Hrany h(r);
      if (vodorovny) return naKonci ? h.prava : h.leva;
      return naKonci ? h.dolni : h.horni;
    };

    const QRect r = posuvnik->rect;
    malir->fillRect(r, zlab);
    const auto cast = [&](SubControl c) {
      return posuvnik->subControls & c ? subControlRect(CC_ScrollBar, posuvnik, c, okno) : QRect();
    };
    if (const QRect tahlo = cast(SC_ScrollBarSlider); tahlo.isValid()) {
      malir->fillRect(tahlo, barva(SC_ScrollBarSlider));
      // Just outside the slider, so that next to a button both share one line.
      const QRect obal = vodorovny ? tahlo.adjusted(-1, 0, 1, 0) : tahlo.adjusted(0, -1, 0, 1);
      malir->fillRect(pricka(obal, false), cara);
      malir->fillRect(pricka(obal, true), cara);
    }
    const struct {
      SubControl cast;
      bool caraNaKonci;
      PrimitiveElement sipka;
    } tlacitka[] = {
        {SC_ScrollBarSubLine, true, vodorovny ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp},
        {SC_ScrollBarAddLine, false, vodorovny ? PE_IndicatorArrowRight : PE_IndicatorArrowDown},
    };
    for (const auto& t : tlacitka) {
      const QRect misto = cast(t.cast);
      if (!misto.isValid()) continue;
      malir->fillRect(misto, barva(t.cast));
      malir->fillRect(pricka(misto, t.caraNaKonci), cara);
      QStyleOption sipka = *posuvnik;
      sipka.rect = misto.adjusted(2, 2, -2, -2);
      drawPrimitive(t.sipka, &sipka, malir, okno);
    }
    // The line between the bar and the box's text, along the whole bar.
    const Hrany h(r);
    malir->fillRect(vodorovny ? h.horni : h.leva, cara);
  }
};

void NastavStyl(QWidget* prvek) {
  // One for all these boxes, gone with the application.
  static QPointer<ProstyStyl> styl;
  if (!styl) {
    styl = new ProstyStyl;
    styl->setParent(qApp);
  }
  prvek->setStyle(styl);
}

}  // namespace

void NastavProstyStyl(QAbstractScrollArea* oblast) {
  NastavStyl(oblast);
  NastavStyl(oblast->verticalScrollBar());
  NastavStyl(oblast->horizontalScrollBar());
}

}  // namespace vokin
