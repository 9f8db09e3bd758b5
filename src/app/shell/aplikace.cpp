#include "app/shell/aplikace.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "app/shell/dekorace.h"

#include "app/shell/hlaform.h"

namespace vokin {

namespace {

bool Nastaveno(const char* promenna) { return promenna != nullptr && *promenna != '\0'; }

}  // namespace

// Time for the pupil to pause or stop a frozen run before it is reported.
Aplikace::Aplikace()
    : vokin_(hostitel_, {.nejkratsiZamrznuti = VolbyVokina::SledovaneZamrznuti}), okna_(vokin_, hostitel_) {
  hostitel_.Pripoj(okna_);
}

Aplikace::~Aplikace() = default;

QRect ObnoveneMisto(const QRect& obrazovka, int titulek) {
  // Counted from the screen's own corner, so on a second screen too.
  QRect misto = QRect(709, 243, 433, 260).translated(obrazovka.topLeft());
  misto.setSize(misto.size().boundedTo(obrazovka.size() - QSize(0, titulek)));
  misto.moveRight(std::min(misto.right(), obrazovka.right()));
  misto.moveBottom(std::min(misto.bottom(), obrazovka.bottom()));
  misto.moveLeft(std::max(misto.left(), obrazovka.left()));
  misto.moveTop(std::max(misto.top(), obrazovka.top() + titulek));
  return misto;
}

void Aplikace::Spust() {
  TForm1& hlavni = *okna_.Form1;
  const QRect obrazovka = hlavni.screen()->availableGeometry();
  // The bounds a window manager restores the maximized window to.
  hlavni.setGeometry(ObnoveneMisto(obrazovka, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)));
  // Where no window manager maximizes (a bare X server), the main window
  // still covers the screen.
  if (!SpravceOkenBezi()) hlavni.setGeometry(obrazovka);
  hlavni.showMaximized();
}

const char* VolbaPlatformy(const char* waylandDisplay, const char* display, const char* qtQpaPlatform) {
  if (Nastaveno(qtQpaPlatform)) return nullptr;
  if (Nastaveno(waylandDisplay) && Nastaveno(display)) return "xcb";
  return nullptr;
}

}  // namespace vokin
