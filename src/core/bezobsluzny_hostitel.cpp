/*
 * Answers dialogs with no user present: an Ano/Ne question gets the preset answer, and any other
 * buttons get Ok. The first error box that DruhSelhani recognises is kept.
 */
#include "bezobsluzny_hostitel.h"

namespace vokin {

Odpoved BezobsluznyHostitel::Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) {
  if (druh == DruhZpravy::Chyba && selhani_ == Selhani::Zadne) {
    selhani_ = DruhSelhani(text);
    if (selhani_ != Selhani::Zadne) textSelhani_ = text;
  }
  if (tlacitka != Tlacitka::AnoNe) return Odpoved::Ok;
  return odpovedAno_ ? Odpoved::Ano : Odpoved::Ne;
}

}  // namespace vokin
