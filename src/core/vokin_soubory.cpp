// The file operations of Vokin. A damaged file is parsed into a copy, so a
// refused load leaves the city, the memory and the list as they were.
#include "cp1250.h"
#include "files/jmena_souboru.h"
#include "files/mesto_soubor.h"
#include "files/nazvy.h"
#include "files/nacitani.h"
#include "files/projekt_soubor.h"
#include "vokin.h"

namespace vokin {

bool Vokin::OtevriDialog(RezimDialogu rezim) {
  DoPritomnosti();
  if (Bezi()) return false;
  const PopisRezimu& popis = Popis(rezim);
  const std::string& jmeno = !popis.uklada   ? std::string(popis.maska)
                             : popis.projekt ? dokument_.JmenoProjektu
                                             : dokument_.JmenoMesta;
  hlidany_.UkazDialogSouboru(rezim, jmeno);
  return true;
}

bool Vokin::PrijmiJmeno(RezimDialogu rezim, const std::filesystem::path& slozka, const std::string& jmeno) {
  if (Bezi()) return false;
  if (!JmenoVyhovuje(jmeno)) {
    hlidany_.Zprava(DruhZpravy::Varovani, Tlacitka::Ok, ZUtf8("Jméno souboru je nevyhovující!"));
    return false;
  }
  const PopisRezimu& popis = Popis(rezim);
  const std::string nazev = DoplnPriponu(NativniCesta(jmeno).string(), popis.pripona);
  // Remembered before anything is tried: a declined overwrite or a missing
  // file still changes the name the dialog proposes next.
  (popis.projekt ? dokument_.JmenoProjektu : dokument_.JmenoMesta) = nazev;
  const std::filesystem::path cesta = CestaVeSlozce(slozka, nazev);

  if (!popis.uklada) return popis.projekt ? NactiProjekt(cesta) : NactiMesto(cesta);

  // Checked before the existence test: a FIFO is never opened, a device never
  // replaced, a dangling link never followed.
  if (const auto nevhodny = NevhodnyCil(cesta)) {
    HlasNeulozeni(hlidany_, *nevhodny, cesta, false);
    return false;
  }
  // Whenever the name exists, also as a file nobody may read.
  if (SouborExistuje(cesta) &&
      hlidany_.Zprava(DruhZpravy::Potvrzeni, Tlacitka::AnoNe,
                      ZUtf8("Soubor tohoto jména již existuje. Přepsat?")) != Odpoved::Ano) {
    return false;
  }
  return popis.projekt ? UlozProjekt(cesta) : UlozMesto(cesta);
}

bool Vokin::UlozMesto(const std::filesystem::path& cesta) {
  if (Bezi() || !UlozSHlasenim(cesta, hlidany_, TextMesta(mesto_), volby_.pristup)) return false;
  dokument_.ZapamatujMesto(mesto_);
  return true;
}

bool Vokin::UlozProjekt(const std::filesystem::path& cesta) {
  if (Bezi() ||
      !UlozSHlasenim(cesta, hlidany_, TextProjektu(pamet_.Seznam(), pamet_.Radky(), mesto_), volby_.pristup)) {
    return false;
  }
  dokument_.ZapamatujProjekt(pamet_);
  dokument_.ZapamatujMesto(mesto_);
  return true;
}

std::optional<std::string> Vokin::UlozMestoDoBajtu() {
  if (Bezi()) return std::nullopt;
  std::string bajty = TextMesta(mesto_);
  dokument_.ZapamatujMesto(mesto_);
  return bajty;
}

std::optional<std::string> Vokin::UlozProjektDoBajtu() {
  if (Bezi()) return std::nullopt;
  std::string bajty = TextProjektu(pamet_.Seznam(), pamet_.Radky(), mesto_);
  dokument_.ZapamatujProjekt(pamet_);
  dokument_.ZapamatujMesto(mesto_);
  return bajty;
}

bool Vokin::NactiMesto(const std::filesystem::path& cesta) {
  if (Bezi()) return false;
  vokin::Mesto nove = mesto_;
  if (!NactiSHlasenim(
          cesta, hlidany_, [&](std::string_view data) { return CtiTextMesta(data, nove); }, volby_.pristup)) {
    return false;
  }
  PrevezmiMesto(nove);
  return true;
}

bool Vokin::NactiMestoZBajtu(std::string_view bajty) {
  DoPritomnosti();
  if (Bezi()) return false;
  vokin::Mesto nove = mesto_;
  if (!RozeberSHlasenim(bajty, hlidany_, [&](std::string_view data) { return CtiTextMesta(data, nove); })) {
    return false;
  }
  PrevezmiMesto(nove);
  return true;
}

bool Vokin::NactiProjekt(const std::filesystem::path& cesta) {
  if (Bezi()) return false;
  Projekt projekt{{}, {}, mesto_};
  if (!NactiSHlasenim(
          cesta, hlidany_, [&](std::string_view data) { return CtiTextProjektu(data, projekt); },
          volby_.pristup)) {
    return false;
  }
  PrevezmiProjekt(std::move(projekt));
  return true;
}

bool Vokin::NactiProjektZBajtu(std::string_view bajty) {
  DoPritomnosti();
  if (Bezi()) return false;
  Projekt projekt{{}, {}, mesto_};
  if (!RozeberSHlasenim(bajty, hlidany_, [&](std::string_view data) { return CtiTextProjektu(data, projekt); })) {
    return false;
  }
  PrevezmiProjekt(std::move(projekt));
  return true;
}

bool Vokin::PrevezmiMesto(const vokin::Mesto& nove) {
  DoPritomnosti();
  if (Bezi() || !uprava_.NahradMesto(nove)) return false;
  dokument_.ZapamatujMesto(mesto_);
  return true;
}

bool Vokin::PrevezmiProjekt(Projekt projekt) {
  // A city that is not sound is refused before anything changes.
  if (projekt.mesto.Vada()) return false;
  return MimoBeh([&] {
    dispecer_.UkonciUceni();
    pamet_.Nahrad(std::move(projekt.seznam), std::move(projekt.radky));
    uprava_.NahradMesto(projekt.mesto);
    dokument_.ZapamatujProjekt(pamet_);
    dokument_.ZapamatujMesto(mesto_);
  });
}

}  // namespace vokin
