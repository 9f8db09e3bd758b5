#include "projekt_soubor.h"

#include <algorithm>

#include "../language/radek.h"
#include "cteni.h"
#include "mesto_soubor.h"
#include "poskozeni.h"
#include "../language/uceni.h"

namespace vokin {

const std::string_view OddelovacMesta = "\xFE\xFF\xFFMESTO\xFF\xFF\xFE";

std::string TextProjektu(const std::vector<Text>& seznam, const std::vector<Text>& radky, const Mesto& mesto) {
  std::string vystup = std::to_string(seznam.size()) + "\r\n";
  for (const auto& jmeno : seznam) vystup += jmeno + "\r\n";
  for (const auto& radek : radky) vystup += radek + "\r\n";
  vystup += OddelovacMesta;
  vystup += "\r\n";
  ZapisBlokMesta(vystup, mesto);
  return vystup;
}

std::optional<Text> CtiTextProjektu(std::string_view data, Projekt& cil) {
  CteckaRadku ctecka(data);
  const auto pocet = ctecka.CtiCislo();
  if (!pocet) {
    if (ctecka.Konec()) return Poskozeni(ctecka.RadekCisla(), "chybí počet známých příkazů.");
    return Poskozeni(ctecka.RadekCisla(), "počet známých příkazů není číslo.");
  }

  Projekt projekt;
  Text radek;
  // A negative count reads no names, as a count of zero.
  for (int32_t i = 0; i < *pocet; ++i) {
    if (!ctecka.CtiRadek(radek)) {
      return Poskozeni(ctecka.CisloRadku(), "chybí jména příkazů (má jich být " + std::to_string(*pocet) +
                                                ", je jich " + std::to_string(i) + ").");
    }
    // An empty name would make an empty command line run a command.
    if (OcistiRadek(radek).empty()) return Poskozeni(ctecka.CisloRadku() - 1, "jméno příkazu je prázdné.");
    projekt.seznam.push_back(radek);
  }

  // The separator is the only end of the program memory.
  for (;;) {
    if (!ctecka.CtiRadek(radek)) return Poskozeni(ctecka.CisloRadku(), "chybí oddělovač města.");
    if (radek == OddelovacMesta) break;
    // Deeper than teaching ever nests, no run could go; the indentation
    // would not even fit the mode's count.
    if (std::min(radek.find_first_not_of(' '), radek.size()) > static_cast<size_t>(MaxOdsazeni)) {
      return Poskozeni(ctecka.CisloRadku() - 1, "příkaz je vnořen příliš hluboko.");
    }
    projekt.radky.push_back(radek);
  }

  projekt.mesto = cil.mesto;
  if (auto chyba = CtiBlokMesta(ctecka, projekt.mesto)) return chyba;
  cil = std::move(projekt);
  return std::nullopt;
}

}  // namespace vokin
