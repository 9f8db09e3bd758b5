#include "uprava.h"

#include <algorithm>

#include "../cp1250.h"

namespace vokin {

UpravaMesta::UpravaMesta(Mesto& mesto, KresleniMesta& kresleni, RidiciPrvky& ridici, HistorieBehu& historie,
                         Hostitel& hostitel)
    : mesto_(mesto), kresleni_(kresleni), ridici_(ridici), historie_(historie), hostitel_(hostitel) {}

void UpravaMesta::Krok() {
  // Kept on purpose: KROK trusts JeZed as the last refresh left it, it does
  // not look at the field in front.
  if (mesto_.JeZed()) {
    static const Text zprava = ZUtf8("Kritická chyba: Narazil jsem do zdi!");
    KritickaChyba(zprava);
  } else {
    kresleni_.NakresliPole(mesto_.X(), mesto_.Y());
    mesto_.PostavVokina(mesto_.X() + KrokSloupce(mesto_.Smer()), mesto_.Y() + KrokRadku(mesto_.Smer()),
                        mesto_.Smer());
  }
  Dokonci();
}

void UpravaMesta::VlevoVbok() {
  // The four pictures cover the same pixels, so the field needs no redraw.
  mesto_.PostavVokina(mesto_.X(), mesto_.Y(), mesto_.Smer() >= Jih ? Vychod : mesto_.Smer() + 1);
  Dokonci();
}

void UpravaMesta::Poloz() {
  static const Text zprava = ZUtf8("Kritická chyba: Nemohu položit značku - pole je plné!");
  ZmenZnacky(+1, zprava);
}

void UpravaMesta::Zvedni() {
  static const Text zprava = ZUtf8("Kritická chyba: Nemohu zvednout značku - pole je prázdné!");
  ZmenZnacky(-1, zprava);
}

void UpravaMesta::ZmenZnacky(int zmena, const Text& zprava) {
  const char kod = mesto_.KodVokina();
  // Kept on purpose: on a wall POLOZ and ZVEDNI do nothing and say nothing.
  // (A code or a place only a damaged city could hold changes nothing.)
  if ((kod == Prazdne || JsouZnacky(kod)) && Mesto::VPoli(mesto_.X(), mesto_.Y())) {
    const int pocet = (kod == Prazdne ? 0 : kod - '0') + zmena;
    if (pocet < 0 || pocet > 9)
      KritickaChyba(zprava);
    else
      mesto_.NastavKod(mesto_.X(), mesto_.Y(), pocet == 0 ? Prazdne : static_cast<char>('0' + pocet));
  }
  // Kept on purpose: the fastest mode leaves the field as it was drawn, so
  // its marks show their old count until the robot leaves it.
  if (!kresleni_.VynechavaSnimky()) kresleni_.NakresliPole(mesto_.X(), mesto_.Y());
  Dokonci();
}

void UpravaMesta::KritickaChyba(const Text& zprava) {
  ridici_.Chyba = true;
  hostitel_.Zprava(DruhZpravy::Chyba, Tlacitka::Ok, zprava);
}

void UpravaMesta::ZaznamenejUpravu() {
  if (historie_.Nahrava()) historie_.Zaznamenej(mesto_, HistorieBehu::BezRadku);
}

void UpravaMesta::PolozJednu() {
  if (mesto_.KodVokina() != Zed) Poloz();
}

void UpravaMesta::PolozZnacku() {
  ZaznamenejUpravu();
  PolozJednu();
}

void UpravaMesta::PolozZnacky(int pocet) {
  // One edit, however many marks.
  ZaznamenejUpravu();
  for (int i = 0; i < pocet; ++i) PolozJednu();
}

void UpravaMesta::ZvedniZnacku() {
  ZaznamenejUpravu();
  if (mesto_.KodVokina() != Zed) Zvedni();
}

void UpravaMesta::DevetZnacek() {
  ZaznamenejUpravu();
  // Kept on purpose: anything but nine marks, a wall included, becomes nine.
  ZmenKod(mesto_.X(), mesto_.Y(), mesto_.KodVokina() == '9' ? Prazdne : '9');
  Dokonci();
}

void UpravaMesta::ManipulaceSeZdi() {
  // Kept on purpose: marks under a new wall are lost, and the robot stays
  // standing on the wall.
  ZaznamenejUpravu();
  ZmenKod(mesto_.X(), mesto_.Y(), mesto_.KodVokina() == Zed ? Prazdne : Zed);
  Dokonci();
}

void UpravaMesta::PosunoutVokina(int smer) {
  ZaznamenejUpravu();
  kresleni_.NakresliPole(mesto_.X(), mesto_.Y());
  // Placing the robot, not a robot action: the heading stays, walls are no
  // obstacle, the edge stops it silently and Chyba is not touched.
  int x = mesto_.X();
  int y = mesto_.Y();
  switch (smer) {
    case Vychod:
      if (x < mesto_.SirkaMesta()) ++x;
      break;
    case Sever:
      if (y > 1) --y;
      break;
    case Zapad:
      if (x > 1) --x;
      break;
    case Jih:
      if (y < mesto_.VyskaMesta()) ++y;
      break;
    default: break;
  }
  mesto_.PostavVokina(x, y, mesto_.Smer());
  Dokonci();
}

template <typename Test>
void UpravaMesta::Vymaz(Test odstranit) {
  for (int s = 1; s <= std::min<int>(mesto_.SirkaMesta(), MaxRozmer); ++s)
    for (int r = 1; r <= std::min<int>(mesto_.VyskaMesta(), MaxRozmer); ++r)
      if (odstranit(mesto_.Kod(s, r))) ZmenKod(s, r, Prazdne);
  Dokonci();
}

void UpravaMesta::ZnicitZdi() {
  Vymaz([](char kod) { return kod == Zed; });
}

void UpravaMesta::ZnicitZnacky() { Vymaz(JsouZnacky); }

bool UpravaMesta::NastavPole(int sloupec, int radek, char kod) {
  // The city's own check decides: a known code on a field inside the city.
  Mesto nove = mesto_;
  nove.NastavKod(sloupec, radek, kod);
  if (!Mesto::VPoli(sloupec, radek) || sloupec > mesto_.SirkaMesta() || radek > mesto_.VyskaMesta() || nove.Vada())
    return false;
  ZmenKod(sloupec, radek, kod);
  Dokonci();
  return true;
}

void UpravaMesta::ZmenKod(int sloupec, int radek, char kod) {
  if (!Mesto::VPoli(sloupec, radek)) return;
  mesto_.NastavKod(sloupec, radek, kod);
  kresleni_.NakresliPole(sloupec, radek);
}

void UpravaMesta::Start() {
  Mesto nove;
  nove.NastavRozmer(10, 10);
  nove.PostavDomu();
  mesto_ = nove;
  mesto_.Vyprazdni();
  kresleni_.PripravObraz();
  kresleni_.NakresliMesto();
  // The windows are laid out for this city after it; no resize to announce.
  DokonciCele(false);
}

void UpravaMesta::NoveMesto() {
  mesto_.Vyprazdni();
  mesto_.PostavDomu();
  kresleni_.NakresliMesto();
  DokonciCele(false);
}

bool UpravaMesta::NahradMesto(const Mesto& nove) {
  // Only a sound city is taken whole: a damaged one is refused, the city stays.
  if (nove.Vada()) return false;
  const bool jinyRozmer = nove.SirkaMesta() != mesto_.SirkaMesta() || nove.VyskaMesta() != mesto_.VyskaMesta();
  mesto_ = nove;
  // Prepares an image of the new size first when the size changed.
  kresleni_.NakresliMesto();
  DokonciCele(jinyRozmer);
  return true;
}

void UpravaMesta::Dokonci() {
  historie_.PoZmene();
  kresleni_.ZobrazVokina();
  mesto_.ZjistiOkoli();
  kresleni_.Prekresli();
}

void UpravaMesta::DokonciCele(bool jinyRozmer) {
  historie_.PoZmene();
  // NakresliMesto has drawn the robot; the flags follow the new city.
  mesto_.ZjistiOkoli();
  if (jinyRozmer) hostitel_.RozmerMestaZmenen();
  kresleni_.Prekresli();
}

}  // namespace vokin
