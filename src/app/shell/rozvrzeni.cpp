#include "app/shell/rozvrzeni.h"

#include <algorithm>

namespace vokin {

Rozvrzeni SpoctiRozvrzeni(const VstupRozvrzeni& v) {
  const QRect& s = v.obrazovka;
  Rozvrzeni r;
  // City window in the top-right corner, just below the main menu bar.
  r.mesto = QRect(s.left() + s.width() - v.mesto.width() - 15, s.top() + v.presahHlavnihoOkna + 15,
                  v.mesto.width(), v.mesto.height());
  r.paleta = QRect(r.mesto.left() - v.paleta.width() - 8, r.mesto.top(), v.paleta.width(), v.paleta.height());
  // The console's width follows the palette and is deliberately not clamped.
  r.ovladani = QRect(s.left() + 60, s.top() + 80, r.paleta.left() - s.left() - 100, s.height() - 220);
  const int horniSeznamu = r.mesto.top() + r.mesto.height() + 8;
  const int vyskaSeznamu = std::max(r.ovladani.top() + r.ovladani.height() - horniSeznamu, MinimalniVyskaSeznamu);
  r.seznam = QRect(r.mesto.left(), horniSeznamu, r.mesto.width(), vyskaSeznamu);
  return r;
}

bool RozvrzeniSeVejde(const VstupRozvrzeni& vstup) {
  const Rozvrzeni r = SpoctiRozvrzeni(vstup);
  const QRect& s = vstup.obrazovka;
  return s.contains(r.mesto) && s.contains(r.paleta) && s.contains(r.ovladani) && s.contains(r.seznam) &&
         r.ovladani.width() >= MinimalniSirkaKonzole;
}

}  // namespace vokin
