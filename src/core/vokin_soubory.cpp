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

void Vokin::OtevriDialog(RezimDialogu rezim) {
  DoPritomnosti();
  if (Bezi()) return;
  const PopisRezimu& popis = Popis(rezim);
  const std::string& jmeno =
      !popis.uklada ? std::string(popis.maska) : popis.projekt ? dokument.JmenoProjektu : dokument.JmenoMesta;
  hostitel.UkazDialogSouboru(rezim, jmeno);
}

bool Vokin::PrijmiJmeno(RezimDialogu rezim, const std::filesystem::path& slozka, const std::string& jmeno) {
  if (Bezi()) return false;
  if (!JmenoVyhovuje(jmeno)) {
    hostitel.Zprava(DruhZpravy::Varovani, Tlacitka::Ok, ZUtf8("Jméno souboru je nevyhovující!"));
    return false;
  }
  const PopisRezimu& popis = Popis(rezim);
  const std::string nazev = DoplnPriponu(NativniCesta(jmeno).string(), popis.pripona);
  // Remembered before anything is tried: a declined overwrite or a missing
  // file still changes the name the dialog proposes next.
  (popis.projekt ? dokument.JmenoProjektu : dokument.JmenoMesta) = nazev;
  const std::filesystem::path cesta = CestaVeSlozce(slozka, nazev);

  if (!popis.uklada) return popis.projekt ? NactiProjekt(cesta) : NactiMesto(cesta);

  // Checked before the existence test: a FIFO is never opened, a device never
  // replaced, a dangling link never followed.
  if (const auto nevhodny = NevhodnyCil(cesta)) {
    HlasNeulozeni(hostitel, *nevhodny, cesta, false);
    return false;
  }
  // Whenever the name exists, also as a file nobody may read.
  if (SouborExistuje(cesta) &&
      hostitel.Zprava(DruhZpravy::Potvrzeni, Tlacitka::AnoNe,
                      ZUtf8("Soubor tohoto jména již existuje. Přepsat?")) != Odpoved::Ano) {
    return false;
  }
  return popis.projekt ? UlozProjekt(cesta) : UlozMesto(cesta);
}

bool Vokin::UlozMesto(const std::filesystem::path& cesta) {
  if (Bezi() || !UlozSHlasenim(cesta, hostitel, TextMesta(mesto), dokument.pristup)) return false;
  dokument.ZapamatujMesto(mesto);
  return true;
}

bool Vokin::UlozProjekt(const std::filesystem::path& cesta) {
  if (Bezi() ||
      !UlozSHlasenim(cesta, hostitel, TextProjektu(pamet.Seznam(), pamet.Radky(), mesto), dokument.pristup)) {
    return false;
  }
  dokument.ZapamatujProjekt(pamet);
  dokument.ZapamatujMesto(mesto);
  return true;
}

std::optional<std::string> Vokin::UlozMestoDoBajtu() {
  if (Bezi()) return std::nullopt;
  std::string bajty = TextMesta(mesto);
  dokument.ZapamatujMesto(mesto);
  return bajty;
}

std::optional<std::string> Vokin::UlozProjektDoBajtu() {
  if (Bezi()) return std::nullopt;
  std::string bajty = TextProjektu(pamet.Seznam(), pamet.Radky(), mesto);
  dokument.ZapamatujProjekt(pamet);
  dokument.ZapamatujMesto(mesto);
  return bajty;
}

bool Vokin::NactiMesto(const std::filesystem::path& cesta) {
  if (Bezi()) return false;
  Mesto nove = mesto;
  if (!NactiSHlasenim(
          cesta, hostitel, [&](std::string_view data) { return CtiTextMesta(data, nove); }, dokument.pristup)) {
    return false;
  }
  PrevezmiMesto(nove);
  return true;
}

bool Vokin::NactiMestoZBajtu(std::string_view bajty) {
  DoPritomnosti();
  if (Bezi()) return false;
  Mesto nove = mesto;
  if (!RozeberSHlasenim(bajty, hostitel, [&](std::string_view data) { return CtiTextMesta(data, nove); })) {
    return false;
  }
  PrevezmiMesto(nove);
  return true;
}

bool Vokin::NactiProjekt(const std::filesystem::path& cesta) {
  if (Bezi()) return false;
  Projekt projekt{{}, {}, mesto};
  if (!NactiSHlasenim(
          cesta, hostitel, [&](std::string_view data) { return CtiTextProjektu(data, projekt); },
          dokument.pristup)) {
    return false;
  }
  PrevezmiProjekt(std::move(projekt));
  return true;
}

bool Vokin::NactiProjektZBajtu(std::string_view bajty) {
  DoPritomnosti();
  if (Bezi()) return false;
  Projekt projekt{{}, {}, mesto};
  if (!RozeberSHlasenim(bajty, hostitel, [&](std::string_view data) { return CtiTextProjektu(data, projekt); })) {
    return false;
  }
  PrevezmiProjekt(std::move(projekt));
  return true;
}

void Vokin::PrevezmiMesto(const Mesto& nove) {
  DoPritomnosti();
  uprava.NahradMesto(nove);
  dokument.ZapamatujMesto(mesto);
}

void Vokin::PrevezmiProjekt(Projekt&& projekt) {
  dispecer.UkonciUceni();
  pamet.Nahrad(std::move(projekt.seznam), std::move(projekt.radky));
  uprava.NahradMesto(projekt.mesto);
  dokument.ZapamatujProjekt(pamet);
  dokument.ZapamatujMesto(mesto);
}

}  // namespace vokin
