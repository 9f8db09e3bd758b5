#pragma once
// What the tool windows have in common: above the main window, no close button.
#include <QWidget>
#include <functional>

namespace vokin {

// Sizeable tool window with minimize and maximize buttons only.
Qt::WindowFlags NastrojoveOkno();
// Fixed tool window without any border icons.
Qt::WindowFlags PevneNastrojoveOkno();
// A close request from the window manager (a close button it draws anyway,
// Alt+F4) is refused unless dovoleno() says the window may close now.
void ZakazZavreni(QWidget* okno, std::function<bool()> dovoleno);
// Factor from a layout made for 120 pixels per inch to this screen.
double MeritkoZ120Dpi(const QWidget* okno);
// Colour of a widget's background role.
void NastavBarvuPozadi(QWidget* okno, QColor barva);

}  // namespace vokin
