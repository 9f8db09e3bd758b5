#include "uprava.h"

#include <algorithm>

#include "../cp1250.h"

namespace vokin {

namespace {

bool JeZnackou(char kod) { return kod >= '1' && kod <= '9'; }

}  // namespace

UpravaMesta::UpravaMesta(Mesto& mesto, KresleniMesta& kresleni, RidiciPrvky& ridici,
                         HistorieBehu& historie, Hostitel& hostitel)
    : mesto_(mesto), kresleni_(kresleni), ridici_(ridici), historie_(historie), hostitel_(hostitel) {}

void UpravaMesta::Krok() {
  // Kept on purpose: KROK trusts JeZed as the last refresh left it, it does
  // not look at the field in front.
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

void UpravaMesta::VlevoVbok() {
  // The four pictures cover the same pixels, so the field needs no redraw.
  mesto_.Smer = mesto_.Smer >= Jih ? int16_t{Vychod} : static_cast<int16_t>(mesto_.Smer + 1);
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
  if ((kod == Prazdne || JeZnackou(kod)) && Mesto::VPoli(mesto_.X, mesto_.Y)) {
    const int pocet = (kod == Prazdne ? 0 : kod - '0') + zmena;
    if (pocet < 0 || pocet > 9)
      KritickaChyba(zprava);
    else
      mesto_.Kod(mesto_.X, mesto_.Y) = pocet == 0 ? Prazdne : static_cast<char>('0' + pocet);
  }
  // Kept on purpose: the fastest mode leaves the field as it was drawn, so
  // its marks show their old count until the robot leaves it.
  if (ridici_.RychlyRezim == 0) kresleni_.NakresliPole(mesto_.X, mesto_.Y);
  Dokonci();
}

void UpravaMesta::KritickaChyba(const Text& zprava) {
  mesto_.Chyba = true;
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
  ZmenKod(mesto_.X, mesto_.Y, mesto_.KodVokina() == '9' ? Prazdne : '9');
  Dokonci();
}

void UpravaMesta::ManipulaceSeZdi() {
  // Kept on purpose: marks under a new wall are lost, and the robot stays
  // standing on the wall.
  ZaznamenejUpravu();
  ZmenKod(mesto_.X, mesto_.Y, mesto_.KodVokina() == Zed ? Prazdne : Zed);
  Dokonci();
}

void UpravaMesta::PosunoutVokina(int smer) {
  ZaznamenejUpravu();
  kresleni_.NakresliPole(mesto_.X, mesto_.Y);
  // Placing the robot, not a robot action: the heading stays, walls are no
  // obstacle, the edge stops it silently and Chyba is not touched.
  switch (smer) {
    case Vychod: if (mesto_.X < mesto_.SirkaMesta) ++mesto_.X; break;
    case Sever: if (mesto_.Y > 1) --mesto_.Y; break;
    case Zapad: if (mesto_.X > 1) --mesto_.X; break;
    case Jih: if (mesto_.Y < mesto_.VyskaMesta) ++mesto_.Y; break;
    default: break;
  }
  Dokonci();
}

template <typename Test>
void UpravaMesta::Vymaz(Test odstranit) {
  for (int s = 1; s <= std::min<int>(mesto_.SirkaMesta, MaxRozmer); ++s)
    for (int r = 1; r <= std::min<int>(mesto_.VyskaMesta, MaxRozmer); ++r)
      if (odstranit(mesto_.Kod(s, r))) ZmenKod(s, r, Prazdne);
  Dokonci();
}

void UpravaMesta::ZnicitZdi() {
  Vymaz([](char kod) { return kod == Zed; });
}

void UpravaMesta::ZnicitZnacky() {
  Vymaz(JeZnackou);
}

void UpravaMesta::NastavPole(int sloupec, int radek, char kod) {
  ZmenKod(sloupec, radek, kod);
  Dokonci();
}

void UpravaMesta::ZmenKod(int sloupec, int radek, char kod) {
  if (!Mesto::VPoli(sloupec, radek)) return;
  mesto_.Kod(sloupec, radek) = kod;
  kresleni_.NakresliPole(sloupec, radek);
}

void UpravaMesta::Start() {
  Mesto nove;
  nove.SirkaMesta = 10;
  nove.VyskaMesta = 10;
  nove.PostavDomu();
  mesto_ = nove;
  kresleni_.PripravMesto();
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

void UpravaMesta::NahradMesto(const Mesto& nove) {
  const bool jinyRozmer =
      nove.SirkaMesta != mesto_.SirkaMesta || nove.VyskaMesta != mesto_.VyskaMesta;
  const bool chyba = mesto_.Chyba;
  mesto_ = nove;
  mesto_.Chyba = chyba;
  // Prepares an image of the new size first when the size changed.
  kresleni_.NakresliMesto();
  DokonciCele(jinyRozmer);
}

void UpravaMesta::Dokonci() {
  historie_.PoZmene();
  kresleni_.ZobrazVokina();
  mesto_.ZjistiOkoli();
  kresleni_.Prekresli();
}

void UpravaMesta::DokonciCele(bool jinyRozmer) {
  historie_.PoZmene();
  // NakresliMesto has drawn the robot and refreshed the flags already.
  if (jinyRozmer) hostitel_.RozmerMestaZmenen();
  kresleni_.Prekresli();
}

}  // namespace vokin
