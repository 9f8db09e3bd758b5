#pragma once
// Everything Vokin says to or asks of the X server and its window manager
// directly, where Qt does not. What a window asks the window manager to draw
// on its frame. Qt derives the
// Motif hints from the window flags, but for a caption without buttons it
// sends function hints only, and window managers then still draw the window
// menu, minimise and maximise; these windows ask with decoration hints too.
#include <cstdint>
#include <optional>

class QByteArray;

class QWidget;

namespace vokin {

// The caption's buttons a window asks for.
enum class TlacitkaRamu {
  Zadna,      // a title without buttons
  JenZavrit,  // a title with the close button (message boxes)
  MinMax,     // minimise and maximise, no window menu, no close (the resizable tool windows)
};

// _MOTIF_WM_HINTS as five 32-bit fields: flags, functions, decorations,
// input mode, status.
struct MotifHinty {
  uint32_t priznaky, funkce, dekorace, rezimVstupu, stav;
};
MotifHinty HintyRamu(TlacitkaRamu tlacitka);

// From now on the window asks for a title and a border with these buttons
// only, each time it is shown. Does nothing off X11.
void PozadejRam(QWidget* okno, TlacitkaRamu tlacitka);

// From now on okno is transient for the application's group rather than for
// one window (Qt names its group leader instead): kept above the group's
// normal windows, minimised alone. Does nothing off X11.
void PatriSkupine(QWidget* okno);

// The window manager has minimised okno (iconic on X11). Qt does not always
// learn it: under openbox a minimised dialog keeps its normal state in Qt.
bool JeMinimalizovane(const QWidget* okno);

// A native event from Qt's X connection: true for a key press or a button
// press, false for any other X event; nothing for another platform's event.
std::optional<bool> DruhVstupuX(const QByteArray& typ, void* zprava);

// False only on an X server where no window manager runs (nothing would
// maximize, frame or stack the windows).
bool SpravceOkenBezi();

}  // namespace vokin
