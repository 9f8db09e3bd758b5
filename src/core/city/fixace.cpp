#include "fixace.h"

#include "../cp1250.h"

namespace vokin {

FixaceMesta::FixaceMesta(UpravaMesta& uprava, Hostitel& hostitel)
    : uprava_(uprava), hostitel_(hostitel) {}

void FixaceMesta::ZafixovatMesto() {
  const Mesto& m = uprava_.Stav();
  FixSirka = m.SirkaMesta;
  FixVyska = m.VyskaMesta;
  FixX = m.X;
  FixY = m.Y;
  FixSmer = m.Smer;
  for (int s = 1; s <= FixSirka; ++s)
    for (int r = 1; r <= FixVyska; ++r) FixPole[Mesto::Index(s)][Mesto::Index(r)] = m.Kod(s, r);
  static const Text zprava = ZUtf8("Stávající město je zafixováno.");
  hostitel_.Zprava(DruhZpravy::Informace, Tlacitka::Ok, zprava);
}

bool FixaceMesta::ObnovitMesto() {
  if (!Zafixovano()) {
    static const Text zprava = ZUtf8("Město musíte nejdříve zafixovat.");
    hostitel_.Zprava(DruhZpravy::Informace, Tlacitka::Ok, zprava);
    return false;
  }
  // Fields outside the fixed size keep what they hold, as in the city itself.
  Mesto obnovene = uprava_.Stav();
  obnovene.SirkaMesta = FixSirka;
  obnovene.VyskaMesta = FixVyska;
  obnovene.X = FixX;
  obnovene.Y = FixY;
  obnovene.Smer = FixSmer;
  for (int s = 1; s <= FixSirka; ++s)
    for (int r = 1; r <= FixVyska; ++r) obnovene.Kod(s, r) = FixPole[Mesto::Index(s)][Mesto::Index(r)];
  uprava_.NahradMesto(obnovene);
  return true;
}

}  // namespace vokin
