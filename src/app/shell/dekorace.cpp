/*
 * Talks to the X server through Qt's own xcb connection for what Qt's window flags leave out. It
 * writes the Motif hints that decide a window's frame, deletes WM_TRANSIENT_FOR so a window
 * belongs to the group, and asks whether a window manager runs, whether a window is iconic and
 * what kind a native event is. Each function that needs the connection asks SpojeniX first and
 * returns early, or gives a default answer, when Qt is not on xcb. PozadejRam and PatriSkupine
 * install a filter owned by the window that repeats the write on each showing, and they write at
 * once if the window is already visible.
 */
#include "app/shell/dekorace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace vokin {

namespace {

// From the Motif window manager's interface.
constexpr uint32_t HintFunkce = 1u << 0;
// Bits of the flags field that say the functions and decorations fields are to be read.
constexpr uint32_t HintDekorace = 1u << 1;
// A bit set in funkce lets the window manager offer that action; a bit set in dekorace makes it
// draw that part of the frame.
constexpr uint32_t FunkceVelikost = 1u << 1;
constexpr uint32_t FunkcePresun = 1u << 2;
constexpr uint32_t FunkceMinimalizace = 1u << 3;
constexpr uint32_t FunkceMaximalizace = 1u << 4;
constexpr uint32_t FunkceZavrit = 1u << 5;
constexpr uint32_t DekoraceOkraj = 1u << 1;
constexpr uint32_t DekoraceUchyty = 1u << 2;
constexpr uint32_t DekoraceTitulek = 1u << 3;
constexpr uint32_t DekoraceMinimalizace = 1u << 5;
constexpr uint32_t DekoraceMaximalizace = 1u << 6;

// The X server's connection; nullptr on any other platform (offscreen, Wayland).
xcb_connection_t* SpojeniX() {
  // Checked first, because the X11 native interface is only there under the xcb platform plugin.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// xcb's replies are allocated with malloc and freed by their holder.
struct UvolniOdpoved {
  void operator()(void* odpoved) const { std::free(odpoved); }
};
template <typename T>
using Odpoved = std::unique_ptr<T, UvolniOdpoved>;

xcb_atom_t Atom(xcb_connection_t* spojeni, const char* jmeno) {
  // With only_if_exists 0 the server creates the atom if it is unknown; the reply is awaited
  // synchronously.
  const xcb_intern_atom_cookie_t dotaz =
      xcb_intern_atom(spojeni, 0, static_cast<uint16_t>(std::strlen(jmeno)), jmeno);
  const Odpoved<xcb_intern_atom_reply_t> odpoved(xcb_intern_atom_reply(spojeni, dotaz, nullptr));
  // A failed request, with a null reply, gives XCB_ATOM_NONE, which each caller checks before use.
  return odpoved ? odpoved->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void ZapisHinty(QWidget* okno, TlacitkaRamu tlacitka) {
  xcb_connection_t* spojeni = SpojeniX();
  if (!spojeni || !okno->isWindow()) return;
  // Interned once per process; the static keeps whatever the first call got, XCB_ATOM_NONE
  // included.
  static const xcb_atom_t atom = Atom(spojeni, "_MOTIF_WM_HINTS");
  if (atom == XCB_ATOM_NONE) return;
  const MotifHinty h = HintyRamu(tlacitka);
  const uint32_t data[5] = {h.priznaky, h.funkce, h.dekorace, h.rezimVstupu, h.stav};
  // The type is the atom itself, format 32 with five elements, matching MotifHinty. REPLACE drops
  // whatever Qt wrote from the window flags.
  xcb_change_property(spojeni, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(okno->winId()), atom, atom, 32, 5,
                      data);
  // Flushed at once, so the request reaches the server before the window is mapped rather than
  // waiting in xcb's buffer.
  xcb_flush(spojeni);
}

void ZrusNadrazene(QWidget* okno) {
  xcb_connection_t* spojeni = SpojeniX();
  if (!spojeni || !okno->isWindow()) return;
  xcb_delete_property(spojeni, static_cast<xcb_window_t>(okno->winId()), XCB_ATOM_WM_TRANSIENT_FOR);
  xcb_flush(spojeni);
}

// After each showing: Qt writes the property while it maps the window.
class HlidacSkupiny : public QObject {
 public:
  explicit HlidacSkupiny(QWidget* okno) : QObject(okno) {}
  bool eventFilter(QObject* objekt, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* okno = static_cast<QWidget*>(objekt);
      // Deferred to the event loop, after Qt's map has written the property. The timer has okno as
      // its context, so it is dropped if the window is destroyed first.
      QTimer::singleShot(0, okno, [okno] { ZrusNadrazene(okno); });
    }
    return false;
  }
};

class HlidacRamu : public QObject {
 public:
  HlidacRamu(QWidget* okno, TlacitkaRamu tlacitka) : QObject(okno), tlacitka_(tlacitka) {}

  bool eventFilter(QObject* objekt, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      // The show event comes before the window is mapped, so the window
      // manager frames it as asked; once more after Qt's own showing, in
      // case that wrote the flags' hints again.
      auto* okno = static_cast<QWidget*>(objekt);
      ZapisHinty(okno, tlacitka_);
      // t holds a copy of the buttons, so the deferred call does not reach into this filter.
      QTimer::singleShot(0, okno, [okno, t = tlacitka_] { ZapisHinty(okno, t); });
    }
    return false;
  }

 private:
  TlacitkaRamu tlacitka_;
};

}  // namespace

MotifHinty HintyRamu(TlacitkaRamu tlacitka) {
  // A title and a border, never the window menu; moving, and only what the
  // buttons asked for besides.
  uint32_t funkce = FunkcePresun;
  uint32_t dekorace = DekoraceOkraj | DekoraceTitulek;
  switch (tlacitka) {
    case TlacitkaRamu::Zadna: break;
    case TlacitkaRamu::JenZavrit: funkce |= FunkceZavrit; break;
    case TlacitkaRamu::MinMax:
      funkce |= FunkceVelikost | FunkceMinimalizace | FunkceMaximalizace;
      dekorace |= DekoraceUchyty | DekoraceMinimalizace | DekoraceMaximalizace;
      break;
  }
  return {HintFunkce | HintDekorace, funkce, dekorace, 0, 0};
}

bool SpravceOkenBezi() {
  xcb_connection_t* spojeni = SpojeniX();
  // Off X11 the answer is true, so callers treat other platforms as having a window manager.
  if (!spojeni) return true;
  const xcb_atom_t atom = Atom(spojeni, "_NET_SUPPORTING_WM_CHECK");
  const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(spojeni)).data;
  if (atom == XCB_ATOM_NONE || !obrazovka) return true;
  const xcb_get_property_cookie_t dotaz =
      xcb_get_property(spojeni, 0, obrazovka->root, atom, XCB_ATOM_WINDOW, 0, 1);
  const Odpoved<xcb_get_property_reply_t> odpoved(xcb_get_property_reply(spojeni, dotaz, nullptr));
  return odpoved && xcb_get_property_value_length(odpoved.get()) > 0;
}

bool JeMinimalizovane(const QWidget* okno) {
  if (okno->isMinimized()) return true;
  xcb_connection_t* spojeni = SpojeniX();
  // WA_WState_Created guards winId(), which would otherwise create a native window just to ask.
  if (!spojeni || !okno->isVisible() || !okno->testAttribute(Qt::WA_WState_Created)) return false;
  static const xcb_atom_t stav = Atom(spojeni, "WM_STATE");
  if (stav == XCB_ATOM_NONE) return false;
  const xcb_get_property_cookie_t dotaz =
      xcb_get_property(spojeni, 0, static_cast<xcb_window_t>(okno->winId()), stav, stav, 0, 1);
  const Odpoved<xcb_get_property_reply_t> odpoved(xcb_get_property_reply(spojeni, dotaz, nullptr));
  // WM_STATE's first field: 3 is IconicState.
  return odpoved && xcb_get_property_value_length(odpoved.get()) >= 4 &&
         *static_cast<const uint32_t*>(xcb_get_property_value(odpoved.get())) == 3;
}

std::optional<bool> DruhVstupuX(const QByteArray& typ, void* zprava) {
  if (typ != "xcb_generic_event_t") return std::nullopt;
  // The top bit of response_type marks an event sent with SendEvent; masking it lets such a key or
  // button press count as a real one.
  const auto druh = static_cast<xcb_generic_event_t*>(zprava)->response_type & 0x7F;
  return druh == XCB_BUTTON_PRESS || druh == XCB_KEY_PRESS;
}

void PatriSkupine(QWidget* okno) {
  // The filter is a child of the window, so it is deleted with it.
  okno->installEventFilter(new HlidacSkupiny(okno));
  if (okno->isVisible()) ZrusNadrazene(okno);
}

void PozadejRam(QWidget* okno, TlacitkaRamu tlacitka) {
  okno->installEventFilter(new HlidacRamu(okno, tlacitka));
  if (okno->isVisible()) ZapisHinty(okno, tlacitka);
}

}  // namespace vokin
