#include "robot.h"

#include "../cp1250.h"

namespace vokin {

Robot::Robot(Mesto& mesto, KresleniMesta& kresleni, RidiciPrvky& ridici, Hostitel& hostitel)
    : mesto_(mesto), kresleni_(kresleni), ridici_(ridici), hostitel_(hostitel) {}

bool Robot::ProvedVestaveny(std::string_view radek) {
  if (radek == "KROK") {
    Krok();
  } else if (radek == "VLEVO VBOK") {
    VlevoVbok();
  } else if (radek == "POLOZ") {
    Poloz();
  } else if (radek == "ZVEDNI") {
    Zvedni();
  } else {
    return false;
  }
  return true;
}

void Robot::Krok() {
  // The flag as the last refresh left it decides, not the field itself.
  if (mesto_.JeZed) {
    static const Text zprava = ZUtf8("Kritická chyba: Narazil jsem do zdi!");
    KritickaChyba(zprava);
  } else {
    kresleni_.NakresliPole(mesto_.X, mesto_.Y);
    mesto_.X = static_cast<int16_t>(mesto_.X + KrokSloupce(mesto_.Smer));
    mesto_.Y = static_cast<int16_t>(mesto_.Y + KrokRadku(mesto_.Smer));
  }
  Dokonci();
}

void Robot::VlevoVbok() {
  // The four pictures cover the same pixels, so the field needs no redraw.
  mesto_.Smer = mesto_.Smer >= Jih ? int16_t{Vychod} : static_cast<int16_t>(mesto_.Smer + 1);
  Dokonci();
}

void Robot::Poloz() {
  static const Text zprava = ZUtf8("Kritická chyba: Nemohu položit značku - pole je plné!");
  ZmenZnacky(+1, zprava);
}

void Robot::Zvedni() {
  static const Text zprava = ZUtf8("Kritická chyba: Nemohu zvednout značku - pole je prázdné!");
  ZmenZnacky(-1, zprava);
}

void Robot::ZmenZnacky(int zmena, const Text& zprava) {
  const char kod = mesto_.KodVokina();
  // A wall (or a code a damaged file left) keeps its code, without a message;
  // a robot outside Pole writes nothing.
  const bool jeZnacky = kod == Prazdne || (kod >= '1' && kod <= '9');
  if (jeZnacky && Mesto::VPoli(mesto_.X, mesto_.Y)) {
    const int pocet = (kod == Prazdne ? 0 : kod - '0') + zmena;
    if (pocet < 0 || pocet > 9)
      KritickaChyba(zprava);
    else
      mesto_.Kod(mesto_.X, mesto_.Y) = pocet == 0 ? Prazdne : static_cast<char>('0' + pocet);
  }
  // The fastest mode leaves the field as it was drawn.
  if (ridici_.RychlyRezim == 0) kresleni_.NakresliPole(mesto_.X, mesto_.Y);
  Dokonci();
}

void Robot::KritickaChyba(const Text& zprava) {
  mesto_.Chyba = true;
  hostitel_.Zprava(DruhZpravy::Chyba, Tlacitka::Ok, zprava);
}

void Robot::Dokonci() {
  kresleni_.ZobrazVokina();
  mesto_.ZjistiOkoli();
  kresleni_.Prekresli();
}

}  // namespace vokin
