#include "kontrola.h"

#include "../bezobsluzny_hostitel.h"
#include "../vokin.h"

namespace vokin {

BehVMeste SpustVMeste(const Projekt& projekt, const Text& prikaz, const Mesto& start, int64_t limitAkci) {
  // Questions are answered yes and the dialogs give their defaults, as
  // vokin-run does without options.
  BezobsluznyHostitel hostitel(true, 1, Text(Podminky.front().text));
  Vokin v(hostitel, {.kreslit = false, .limitAkci = limitAkci});
  v.Start();
  // What loading the project and then the task's city leaves.
  v.PrevezmiProjekt({projekt.seznam, projekt.radky, start});
  v.ZpracujRadek(prikaz);

  BehVMeste beh;
  beh.konec = v.Mesto();
  beh.zprava = hostitel.TextSelhani();
  if (v.Preruseno()) {
    beh.vysledek = VysledekBehu::Preruseno;
    return beh;
  }
  switch (hostitel.PrvniSelhani()) {
    case Selhani::Zadne: beh.vysledek = VysledekBehu::Spravne; break;
    case Selhani::KritickaChyba: beh.vysledek = VysledekBehu::KritickaChyba; break;
    case Selhani::Zamrzl: beh.vysledek = VysledekBehu::Zamrzl; break;
    case Selhani::NeznamyPrikaz: beh.vysledek = VysledekBehu::NeznamyPrikaz; break;
  }
  return beh;
}

void Porovnej(BehVMeste& beh, const Mesto& cil) {
  beh.rozdil = Porovnej(beh.konec, cil);
  if (beh.vysledek == VysledekBehu::Spravne && !beh.rozdil.Zadny()) beh.vysledek = VysledekBehu::Lisi;
}

}  // namespace vokin
