#pragma once
// The application: the host, the core and the nine windows created at start,
// all living as long as this object; the host reaches the windows through it.
#include "app/shell/hostitel_qt.h"
#include "app/shell/okna_aplikace.h"
#include "vokin.h"

class QRect;

namespace vokin {

class Aplikace {
 public:
  Aplikace();
  ~Aplikace();
  Aplikace(const Aplikace&) = delete;
  Aplikace& operator=(const Aplikace&) = delete;

  // Shows the main window over the whole screen; its first showing builds
  // the start-up state and the window layout.
  void Spust();

  HostitelQt& Hostitel() { return hostitel_; }
  Vokin& Jadro() { return vokin_; }
  OknaAplikace& Okna() { return okna_; }

 private:
  HostitelQt hostitel_;
  Vokin vokin_;
  OknaAplikace okna_;
};

// Where the main window goes when restored from maximized: 709, 243 with a
// client area of 433 x 260, moved and shrunk into the screen so that its
// title bar (titulek pixels high) stays visible.
QRect ObnoveneMisto(const QRect& obrazovka, int titulek);

// The Qt platform to ask for before the application object exists: on a
// Wayland desktop with XWayland, X11, so the window layout holds; nullptr to
// leave Qt's own choice (also whenever the user has chosen one).
const char* VolbaPlatformy(const char* waylandDisplay, const char* display, const char* qtQpaPlatform);

}  // namespace vokin
