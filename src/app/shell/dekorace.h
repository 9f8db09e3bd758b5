#pragma once
// What a window asks the window manager to draw on its frame. Qt derives the
// Motif hints from the window flags, but for a caption without buttons it
// sends function hints only, and window managers then still draw the window
// menu, minimise and maximise; these windows ask with decoration hints too.
#include <cstdint>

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

// Tells the window manager again that okno belongs above hlavni. A window
// manager that met okno before hlavni was mapped (the tool windows are shown
// while the main window is being shown) does not know the relation, and a
// click on the main window then buries them. Does nothing off X11.
void OznamNadrazene(QWidget* okno, const QWidget* hlavni);

// The window manager has minimised okno (iconic on X11). Qt does not always
// learn it: under openbox a minimised dialog keeps its normal state in Qt.
bool JeMinimalizovane(const QWidget* okno);

// False only on an X server where no window manager runs (nothing would
// maximize, frame or stack the windows).
bool SpravceOkenBezi();

}  // namespace vokin
