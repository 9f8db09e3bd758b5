#pragma once
// Where the four tool windows go at start-up. Pure arithmetic on outer
// (frame-including) rectangles, so the tests can compute the same layout.
#include <QRect>
#include <QSize>

namespace vokin {

struct VstupRozvrzeni {
  QRect obrazovka;             // the whole screen
  int presahHlavnihoOkna = 0;  // main window's outer height minus its client height
  QSize mesto;                 // outer size of the city window
  QSize paleta;                // outer size of the editing palette

  bool operator==(const VstupRozvrzeni&) const = default;
};

struct Rozvrzeni {
  QRect mesto;
  QRect paleta;
  QRect ovladani;
  QRect seznam;
};

constexpr int MinimalniVyskaSeznamu = 160;
// Narrower, the console's command line would not hold a line of a program.
constexpr int MinimalniSirkaKonzole = 200;

Rozvrzeni SpoctiRozvrzeni(const VstupRozvrzeni& vstup);

// Every window of the layout lies on the screen and the console keeps its
// width, so no window covers another's controls (the palette's stop button).
bool RozvrzeniSeVejde(const VstupRozvrzeni& vstup);

}  // namespace vokin
