#include "app/shell/aplikace.h"

#include <QScreen>

#include "app/shell/hlaform.h"

namespace vokin {

namespace {

bool Nastaveno(const char* promenna) { return promenna != nullptr && *promenna != '\0'; }

}  // namespace

Aplikace::Aplikace() : vokin_(hostitel_), okna_(vokin_) { hostitel_.Pripoj(okna_); }

Aplikace::~Aplikace() = default;

void Aplikace::Spust() {
  // Where no window manager maximizes (a bare X server), the main window
  // still covers the screen.
  TForm1& hlavni = *okna_.Form1;
  hlavni.setGeometry(hlavni.screen()->availableGeometry());
  hlavni.showMaximized();
}

const char* VolbaPlatformy(const char* waylandDisplay, const char* display, const char* qtQpaPlatform) {
  if (Nastaveno(qtQpaPlatform)) return nullptr;
  if (Nastaveno(waylandDisplay) && Nastaveno(display)) return "xcb";
  return nullptr;
}

}  // namespace vokin
