#include "uceni.h"

#include <string>
#include <string_view>

#include "hlaseni.h"
#include "radek.h"

namespace vokin {

namespace {

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

// At most the first two characters count; both digits, the first not 0.
std::string_view PlatnyPocet(std::string_view text) {
  const std::string_view pocet = text.substr(0, 2);
  if (pocet.empty() || pocet[0] == '0') return {};
  for (const char c : pocet) {
    if (!JeCislice(c)) return {};
  }
  return pocet;
}

}  // namespace

void NastavRezim(int16_t& rezim, int16_t novy, Hostitel& hostitel) {
  const bool zmenaUceni = (rezim == 0) != (novy == 0);
  rezim = novy;
  if (zmenaUceni) hostitel.RezimZmenen();
}

Uceni::Uceni(Pamet& pamet, Hostitel& hostitel, int16_t& rezim)
    : pamet_(pamet), hostitel_(hostitel), rezim_(rezim) {}

void Uceni::NastavRezim(int16_t novy) { vokin::NastavRezim(rezim_, novy, hostitel_); }

void Uceni::PridejOdsazeny(const Text& text) { pamet_.PridejRadek(Mezery(rezim_) + text); }

bool Uceni::LzeOtevritBlok(bool opakovani) {
  const int vnoreni = (rezim_ - 2) / 2;
  if (vnoreni >= MaxVnoreni) {
    OhlasChybu(hostitel_, "Příliš mnoho vnořených bloků!");
    return false;
  }
  if (opakovani && vnoreni >= MaxVnoreniOpakovani && OtevrenychOpakovani() >= MaxVnoreniOpakovani) {
    OhlasChybu(hostitel_, "Příliš mnoho vnořených opakování!");
    return false;
  }
  return true;
}

// The opener of each open block is the last line two blanks further out than
// the one inside it: one walk back through the definition finds them all.
int Uceni::OtevrenychOpakovani() const {
  int pocet = 0;
  int16_t hledane = static_cast<int16_t>(rezim_ - 2);
  for (int32_t i = pamet_.PocetRadku() - 1; i >= 0 && hledane >= 2; --i) {
    if (pamet_.Odsazeni(i) != hledane) continue;
    if (ZacinaNa(OcistiRadek(pamet_.Radek(i)), slova::OpakujMezera)) ++pocet;
    hledane = static_cast<int16_t>(hledane - 2);
  }
  return pocet;
}

bool Uceni::ZpracujUceni(Text radek) {
  bool pochopeno = false;
  if (radek.empty() || radek == slova::Konec || radek == slova::KonecJinak) UzavriBlok(pochopeno);
  PridejOpakuj(radek, pochopeno);
  PridejDokud(radek, pochopeno);
  PridejKdyz(radek, pochopeno);
  PridejVolani(radek, pochopeno);
  VratRadek(radek, pochopeno);
  return pochopeno;
}

void Uceni::UzavriBlok(bool& pochopeno) {
  pochopeno = true;
  if (rezim_ <= 2) {
    pamet_.PridejRadek(Text(slova::Konec));
    NastavRezim(0);
    return;
  }
  // The innermost open part is opened by the last line two blanks further out.
  const int16_t hledane = static_cast<int16_t>(rezim_ - 2);
  int32_t i = pamet_.PocetRadku() - 1;
  while (i >= 0 && pamet_.Odsazeni(i) != hledane) --i;
  if (i >= 0 && ZacinaNa(OcistiRadek(pamet_.Radek(i)), slova::KdyzMezera)) {
    pamet_.PridejRadek(Mezery(hledane) + Text(slova::KonecJinak));
    return;
  }
  // OPAKUJ, DOKUD and the second branch of KDYZ close alike; so does a part
  // whose opener cannot be found in memory that did not come from teaching.
  NastavRezim(hledane);
  PridejOdsazeny(Text(slova::Konec));
}

void Uceni::PridejOpakuj(Text& radek, bool& pochopeno) {
  if (pochopeno) return;
  if (radek == slova::Opakuj || ZacinaNa(radek, slova::OpakujMezera)) {
    if (!LzeOtevritBlok(true)) {
      pochopeno = true;
      return;
    }
  }
  if (radek == slova::Opakuj) {
    pochopeno = true;
    radek = Text(slova::OpakujMezera) + std::to_string(hostitel_.PocetOpakovani());
  }
  if (!ZacinaNa(radek, slova::OpakujMezera)) return;
  pochopeno = true;
  const std::string_view pocet = PlatnyPocet(std::string_view(radek).substr(slova::OpakujMezera.size()));
  if (pocet.empty()) {
    OhlasChybu(hostitel_, "Opakuj, ale kolikrát?");
    return;
  }
  PridejOdsazeny(Text(slova::OpakujMezera) + Text(pocet));
  NastavRezim(static_cast<int16_t>(rezim_ + 2));
}

void Uceni::PridejDokud(Text& radek, bool& pochopeno) { PridejPodminku(slova::Dokud, radek, pochopeno); }

void Uceni::PridejKdyz(Text& radek, bool& pochopeno) { PridejPodminku(slova::Kdyz, radek, pochopeno); }

void Uceni::PridejPodminku(std::string_view slovo, Text& radek, bool& pochopeno) {
  if (pochopeno) return;
  const Text klic(slovo);
  if ((radek == klic || ZacinaNa(radek, klic + " ")) && !LzeOtevritBlok(false)) {
    pochopeno = true;
    return;
  }
  if (radek == klic) {
    radek = klic + " " + hostitel_.UrceniPodminky(klic + ":");
    pochopeno = true;
  }
  const Text zacatek = klic + " ";
  if (!ZacinaNa(radek, zacatek)) return;
  pochopeno = true;
  const Text podminka = radek.substr(zacatek.size());
  if (!ZnamaPodminka(podminka)) {
    OhlasChybu(hostitel_, "Nerozumím podmínce!");
    return;
  }
  PridejOdsazeny(zacatek + podminka);
  NastavRezim(static_cast<int16_t>(rezim_ + 2));
}

void Uceni::PridejVolani(const Text& radek, bool& pochopeno) {
  if (pochopeno || !pamet_.JeZnamy(radek)) return;
  PridejOdsazeny(radek);
  pochopeno = true;
}

void Uceni::VratRadek(const Text& radek, bool& pochopeno) {
  if (pochopeno || radek != slova::Chyba) return;
  pochopeno = true;
  if (pamet_.PocetRadku() == 0) {
    NastavRezim(0);
    return;
  }
  const int32_t posledni = pamet_.PocetRadku() - 1;
  const Text radekPosledni = pamet_.Radek(posledni);
  if (!ZacinaNa(radekPosledni, " ")) {
    // Only the head line: the definition has no body, so teaching is abandoned.
    pamet_.SmazRadek(posledni);
    if (posledni > 0 && pamet_.Radek(posledni - 1).empty()) pamet_.SmazRadek(posledni - 1);
    pamet_.OdeberPrikaz(radekPosledni);
    NastavRezim(0);
    return;
  }
  pamet_.SmazRadek(posledni);
  if (pamet_.PocetRadku() == 0) {
    NastavRezim(0);
    return;
  }
  // The next line goes exactly where the removed one stood.
  const Text& predchozi = pamet_.Radek(pamet_.PocetRadku() - 1);
  if (!ZacinaNa(predchozi, " ")) {
    NastavRezim(2);
    return;
  }
  const Text ocisteny = OcistiRadek(predchozi);
  int16_t novy = OdsazeniTextu(predchozi);
  if (ZacinaNa(ocisteny, slova::OpakujMezera) || ZacinaNa(ocisteny, slova::DokudMezera) ||
      ZacinaNa(ocisteny, slova::KdyzMezera) || ZacinaNa(ocisteny, slova::KonecJinak)) {
    novy = static_cast<int16_t>(novy + 2);
  }
  NastavRezim(novy);
}

bool Uceni::ZrusPrikaz(const Text& radek) {
  if (radek != slova::Chyba) return false;
  if (pamet_.Seznam().empty()) return true;
  const Text jmeno = pamet_.Seznam().back();
  if (JeVestavenyPrikaz(jmeno)) {
    hostitel_.Zprava(DruhZpravy::Varovani, Tlacitka::Ok, ZUtf8("Nemohu zrušit ") + jmeno + " !");
    return true;
  }
  if (hostitel_.Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe,
                       ZUtf8("Opravdu chcete zrušit příkaz ") + jmeno + " ?") != Odpoved::Ano) {
    return true;
  }
  pamet_.OdeberPrikaz(jmeno);
  const int32_t hlavicka = pamet_.NajdiHlavicku(jmeno);
  if (hlavicka >= pamet_.PocetRadku()) return true;
  // The head line and the indented lines after it; memory from a file need
  // not hold the closing line or the separator in their places, and only
  // those two lines are ever taken away besides. All at once: a long
  // definition goes in one step, not line by line.
  int32_t konec = hlavicka + 1;
  while (konec < pamet_.PocetRadku() && ZacinaNa(pamet_.Radek(konec), " ")) ++konec;
  if (konec < pamet_.PocetRadku() && OcistiRadek(pamet_.Radek(konec)) == slova::Konec) ++konec;
  const bool oddelovac = hlavicka > 0 && pamet_.Radek(hlavicka - 1).empty();
  pamet_.SmazRadky(oddelovac ? hlavicka - 1 : hlavicka, konec);
  return true;
}

}  // namespace vokin
