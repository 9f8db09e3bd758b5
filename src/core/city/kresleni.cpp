#include "kresleni.h"

#include <algorithm>

#include "../cp1250.h"

namespace vokin {

namespace {

// Rows the four pictures share; only rows 10 to 14 (the arrow) differ.
constexpr const char* R01 = "    11        11    ";
constexpr const char* R02 = "    11        11    ";
constexpr const char* R03 = "   11111111111111   ";
constexpr const char* R04 = "  1111111111111111  ";
constexpr const char* R05 = " 111100111111001111 ";
constexpr const char* R06 = "  1111111111111111  ";
constexpr const char* R07 = "    111100001111    ";
constexpr const char* R08 = "      11111111      ";
constexpr const char* R09 = "  1111111111111111  ";
constexpr const char* R15 = "     1111111111     ";
constexpr const char* R16 = "    1111    1111    ";
constexpr const char* R17 = "    111      111    ";
constexpr const char* R18 = "    11        11    ";
constexpr const char* R19 = " 11111        11111 ";
constexpr const char* R20 = "                    ";

constexpr int BarvaPole = 0;

// The image is one pixel wider and higher than its fields. A damaged size
// still gives an image of at least one and at most twenty fields.
int RozmerObrazu(int pocetPoli) { return std::clamp(pocetPoli, 1, MaxRozmer) * VelikostPole + 1; }

}  // namespace

// One picture row per line, the rows the pictures share packed.
// clang-format off
const std::array<std::array<const char*, 20>, 5> Obrazky{{
    // A heading outside 1..4 shows nothing.
    {R20, R20, R20, R20, R20, R20, R20, R20, R20, R20,
     R20, R20, R20, R20, R20, R20, R20, R20, R20, R20},
    // 1 east
    {R01, R02, R03, R04, R05, R06, R07, R08, R09,
     " 111111111181111111 ",
     " 11 111111188111 11 ",
     " 11 118888888811 11 ",
     " 11 111111188111 11 ",
     " 11  1111118111  11 ",
     R15, R16, R17, R18, R19, R20},
    // 2 north
    {R01, R02, R03, R04, R05, R06, R07, R08, R09,
     " 111111118811111111 ",
     " 11 111188881111 11 ",
     " 11 111888888111 11 ",
     " 11 111118811111 11 ",
     " 11  1111881111  11 ",
     R15, R16, R17, R18, R19, R20},
    // 3 west
    {R01, R02, R03, R04, R05, R06, R07, R08, R09,
     " 111111181111111111 ",
     " 11 111881111111 11 ",
     " 11 118888888811 11 ",
     " 11 111881111111 11 ",
     " 11  1118111111  11 ",
     R15, R16, R17, R18, R19, R20},
    // 4 south
    {R01, R02, R03, R04, R05, R06, R07, R08, R09,
     " 111111118811111111 ",
     " 11 111118811111 11 ",
     " 11 111888888111 11 ",
     " 11 111188881111 11 ",
     " 11  1111881111  11 ",
     R15, R16, R17, R18, R19, R20},
}};
// clang-format on

Barva BarvyObrazku(char cislice) {
  switch (cislice) {
    case '1': return Paleta[14];
    case '7': return Paleta[12];
    default: return Paleta[0];
  }
}

Text TitulekMesta(const Mesto& mesto) {
  static const Text mesto_ = ZUtf8("Město");
  static const Text mestoPomlcka = ZUtf8("Město - ");
  const char kod = mesto.KodVokina();
  if (kod == Prazdne) return mesto_;
  return mestoPomlcka + kod;
}

KresleniMesta::KresleniMesta(const Mesto& mesto, const RidiciPrvky& ridici, Hostitel& hostitel)
    : mesto_(mesto), ridici_(ridici), hostitel_(hostitel) {}

void KresleniMesta::PripravObraz() {
  if (!kreslit_) return;
  const int sirka = RozmerObrazu(mesto_.SirkaMesta());
  const int vyska = RozmerObrazu(mesto_.VyskaMesta());
  platno_ = Platno(sirka, vyska);
  obrazky_.Priprav(sirka);
  obrazkyPoli_.Priprav(obrazky_);
  Obdelnik(platno_, 0, 0, sirka, vyska, BarvaPole, 1, BarvaPole);
  // All black: every field shows as blank, and nothing waits to be written.
  naPoli_.fill(static_cast<uint8_t>(ObrazkyPoli::Druh(Prazdne)));
  for (const uint16_t i : nezapsana_) ceka_[i] = false;
  nezapsana_.clear();
}

void KresleniMesta::Oznac(int sloupec, int radek, uint8_t obsah) {
  const size_t i = IndexPole(sloupec, radek);
  naPoli_[i] = obsah;
  if (ceka_[i]) return;
  ceka_[i] = true;
  nezapsana_.push_back(static_cast<uint16_t>(i));
}

void KresleniMesta::Dopis() const {
  for (const uint16_t i : nezapsana_) {
    ceka_[i] = false;
    const uint8_t obsah = naPoli_[i];
    const int x0 = static_cast<int>(i / MaxRozmer) * VelikostPole;
    const int y0 = static_cast<int>(i % MaxRozmer) * VelikostPole;
    platno_.Vloz(
        x0, y0,
        obsah < SVokinem ? obrazkyPoli_.Pole(obsah) : *obrazkyPoli_.SVokinem(DruhKodu(obsah), SmerKodu(obsah)));
  }
  nezapsana_.clear();
}

void KresleniMesta::NakresliPole(int sloupec, int radek) {
  if (!kreslit_) return;
  const size_t druh = ObrazkyPoli::Druh(mesto_.KodNeboPrazdne(sloupec, radek));
  if (Mesto::VPoli(sloupec, radek)) {
    Oznac(sloupec, radek, static_cast<uint8_t>(druh));
    return;
  }
  // Only a damaged city has a field outside the grid: written at once.
  Dopis();
  platno_.Vloz((sloupec - 1) * VelikostPole, (radek - 1) * VelikostPole, obrazkyPoli_.Pole(druh));
}

void KresleniMesta::NakresliVokina() {
  const int smer = mesto_.Smer() >= Vychod && mesto_.Smer() <= Jih ? mesto_.Smer() : 0;
  const auto s = static_cast<size_t>(smer);
  const int16_t x = mesto_.X();
  const int16_t y = mesto_.Y();
  // Arriving on (or turning on) a field whose image is known: that field
  // with the robot over it. The robot stays within its field, so no other
  // field's image is touched.
  const uint8_t obsah = Mesto::VPoli(x, y) ? NaPoli(x, y) : NeznamyObsah;
  if (obsah != NeznamyObsah) {
    const size_t druh = DruhKodu(obsah);
    // Over the robot of another shape, parts of the old picture stay.
    const bool tvarSedi = obsah < SVokinem || obrazky_.Prechod(SmerKodu(obsah), s);
    if (tvarSedi && obrazkyPoli_.SVokinem(druh, s)) {
      Oznac(x, y, KodSVokinem(druh, s));
      return;
    }
  }
  NakresliVokinaHned(x, y, s);
}

void KresleniMesta::NakresliVokinaHned(int16_t x, int16_t y, size_t s) {
  // What was noted before comes first, as it was drawn first.
  Dopis();
  // Nothing drawn since the robot itself at the same place: a turn changes
  // only the arrow.
  const bool navazuje =
      nakreslen_.platny && nakreslen_.verze == platno_.Verze() && nakreslen_.x == x && nakreslen_.y == y;
  const PripravenyObrazek* prechod = navazuje ? obrazky_.Prechod(nakreslen_.smer, s) : nullptr;
  platno_.NastavBody((x - 1) * VelikostPole, (y - 1) * VelikostPole, prechod ? *prechod : obrazky_.Cely(s),
                     VelikostPole);
  if (Mesto::VPoli(x, y)) NaPoli(x, y) = NeznamyObsah;
  nakreslen_ = {true, x, y, s, platno_.Verze()};
}

void KresleniMesta::ZobrazVokina() {
  // The fastest mode counts 1..10 and draws on the tenth call only; each
  // switch-on starts the count at 1.
  if (ridici_.Zapnuti != zapnuti_) {
    zapnuti_ = ridici_.Zapnuti;
    citac_ = 1;
  }
  if (!ridici_.Nejrychlejsi) citac_ = 0;
  if (vzdy_) {
    // A step out of a pause: drawn, and the count left as it was.
    if (!kreslit_) return;
    NakresliVokina();
    NastavTitulek();
    return;
  }
  bool kreslitVokina = true;
  int16_t& citac = citac_;
  if (citac == 0) {
    kreslitVokina = true;
  } else if (citac >= 10) {
    citac = 1;
  } else {
    ++citac;
    kreslitVokina = false;
  }
  if (!kreslit_) return;
  if (kreslitVokina) NakresliVokina();
  NastavTitulek();
}

void KresleniMesta::NastavTitulek() {
  const int kod = static_cast<unsigned char>(mesto_.KodVokina());
  if (kod == posledniKod_) return;
  posledniKod_ = kod;
  hostitel_.NastavTitulek(TitulekMesta(mesto_));
}

void KresleniMesta::NakresliMesto() {
  if (kreslit_ && (platno_.Sirka() != RozmerObrazu(mesto_.SirkaMesta()) ||
                   platno_.Vyska() != RozmerObrazu(mesto_.VyskaMesta())))
    PripravObraz();
  const int sirka = std::clamp<int>(mesto_.SirkaMesta(), 0, MaxRozmer);
  const int vyska = std::clamp<int>(mesto_.VyskaMesta(), 0, MaxRozmer);
  for (int s = 1; s <= sirka; ++s)
    for (int r = 1; r <= vyska; ++r) NakresliPole(s, r);
  ZobrazVokina();
  // Undrawn runs leave the caption to the next drawing of the whole city:
  // nothing shows it in between, and it costs a check after every action.
  NastavTitulek();
}

void KresleniMesta::Prekresli() {
  if (kreslit_) hostitel_.PrekresliPlatno();
}

}  // namespace vokin
