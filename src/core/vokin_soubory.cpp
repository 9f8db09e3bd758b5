// The four file operations of Vokin. A damaged file is parsed into a copy, so
// a refused load leaves the city, the memory and the list as they were.
#include "files/mesto_soubor.h"
#include "files/nacitani.h"
#include "files/projekt_soubor.h"
#include "vokin.h"

namespace vokin {

bool Vokin::UlozMesto(const std::filesystem::path& cesta) {
  return UlozSHlasenim(cesta, hostitel, TextMesta(mesto));
}

bool Vokin::UlozProjekt(const std::filesystem::path& cesta) {
  return UlozSHlasenim(cesta, hostitel, TextProjektu(pamet.Seznam(), pamet.Radky(), mesto));
}

bool Vokin::NactiMesto(const std::filesystem::path& cesta) {
  Mesto nove = mesto;
  if (!NactiSHlasenim(cesta, hostitel, [&](std::string_view data) { return CtiTextMesta(data, nove); })) {
    return false;
  }
  uprava.NahradMesto(nove);
  return true;
}

bool Vokin::NactiProjekt(const std::filesystem::path& cesta) {
  Projekt projekt{{}, {}, mesto};
  if (!NactiSHlasenim(cesta, hostitel,
                      [&](std::string_view data) { return CtiTextProjektu(data, projekt); })) {
    return false;
  }
  dispecer.UkonciUceni();
  pamet.Nahrad(std::move(projekt.seznam), std::move(projekt.radky));
  uprava.NahradMesto(projekt.mesto);
  return true;
}

}  // namespace vokin
