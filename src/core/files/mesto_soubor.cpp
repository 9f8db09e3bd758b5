/*
 * Writes a city as a text block and reads one back. Reading builds into a copy of the target and
 * assigns it only at the end, so any error leaves the target unchanged. Every error message
 * carries a line number, which comes from the reader through Poskozeni.
 */
#include "mesto_soubor.h"

#include <string>

#include "poskozeni.h"

namespace vokin {

namespace {

void PridejRadek(std::string& vystup, std::string_view radek) {
  vystup += radek;
  // CR LF on every line, whatever the platform.
  vystup += "\r\n";
}

// One number of the block in od..do; the name is the item's Czech name.
std::optional<Text> CtiPolozku(CteckaRadku& ctecka, const char* nazev, int od, int po, int16_t& hodnota) {
  const auto cislo = ctecka.CtiCislo();
  const std::string jmeno(nazev);
  if (!cislo) {
    // The reader does not advance past a bad token, so Konec tells an absent number from a
    // malformed one.
    if (ctecka.Konec()) return Poskozeni(ctecka.RadekCisla(), "chybí " + jmeno + ".");
    return Poskozeni(ctecka.RadekCisla(), jmeno + " není číslo.");
  }
  if (*cislo < od || *cislo > po) {
    return Poskozeni(ctecka.RadekCisla(), jmeno + " " + std::to_string(*cislo) + " není od " + std::to_string(od) +
                                              " do " + std::to_string(po) + ".");
  }
  // The range check keeps the value within od..po, both of which fit in int16_t.
  hodnota = static_cast<int16_t>(*cislo);
  return std::nullopt;
}

}  // namespace

void ZapisBlokMesta(std::string& vystup, const Mesto& mesto) {
  PridejRadek(vystup, std::to_string(mesto.SirkaMesta()));
  PridejRadek(vystup, std::to_string(mesto.VyskaMesta()));
  for (int radek = 1; radek <= mesto.VyskaMesta(); ++radek) {
    std::string rada;
    // Rows go from the top, one code character per field with no separators.
    for (int sloupec = 1; sloupec <= mesto.SirkaMesta(); ++sloupec) rada += mesto.Kod(sloupec, radek);
    PridejRadek(vystup, rada);
  }
  PridejRadek(vystup, std::to_string(mesto.X()));
  PridejRadek(vystup, std::to_string(mesto.Y()));
  PridejRadek(vystup, std::to_string(mesto.Smer()));
}

std::optional<Text> CtiBlokMesta(CteckaRadku& ctecka, Mesto& cil) {
  Mesto mesto = cil;
  int16_t sirka = 0;
  int16_t vyska = 0;
  if (auto chyba = CtiPolozku(ctecka, "šířka města", 1, MaxRozmer, sirka)) return chyba;
  if (auto chyba = CtiPolozku(ctecka, "výška města", 1, MaxRozmer, vyska)) return chyba;
  mesto.NastavRozmer(sirka, vyska);

  Text rada;
  for (int radek = 1; radek <= mesto.VyskaMesta(); ++radek) {
    // Taken before CtiRadek, which advances the count past this row.
    const int cisloRadku = ctecka.CisloRadku();
    if (!ctecka.CtiRadek(rada)) {
      return Poskozeni(cisloRadku, "chybí " + std::to_string(radek) + ". řada města.");
    }
    // Shorter rows are refused; characters beyond the width are ignored.
    if (rada.size() < static_cast<size_t>(mesto.SirkaMesta())) {
      return Poskozeni(cisloRadku, "řada města má " + std::to_string(rada.size()) + " znaků, šířka města je " +
                                       std::to_string(mesto.SirkaMesta()) +
                                       " (editor asi smazal mezery na konci řádků).");
    }
    for (int sloupec = 1; sloupec <= mesto.SirkaMesta(); ++sloupec) {
      const char kod = rada[static_cast<size_t>(sloupec - 1)];
      if (!ZnamyKod(kod)) {
        return Poskozeni(cisloRadku, "neznámý kód pole ve sloupci " + std::to_string(sloupec) + ".");
      }
      mesto.NastavKod(sloupec, radek, kod);
    }
  }

  int16_t x = 0;
  int16_t y = 0;
  int16_t smer = 0;
  // The robot's position is bounded by the size just read, and the heading by Vychod..Jih.
  if (auto chyba = CtiPolozku(ctecka, "sloupec robota", 1, mesto.SirkaMesta(), x)) return chyba;
  if (auto chyba = CtiPolozku(ctecka, "řádek robota", 1, mesto.VyskaMesta(), y)) return chyba;
  if (auto chyba = CtiPolozku(ctecka, "směr robota", Vychod, Jih, smer)) return chyba;
  mesto.PostavVokina(x, y, smer);

  // Each item above was checked where it stands; the city's own check is the
  // last word, so no reader can hand on a city UpravaMesta would refuse.
  if (const auto vada = mesto.Vada()) return Poskozeni(ctecka.CisloRadku(), *vada);
  mesto.ZjistiOkoli();
  // The only place cil changes, reached only when every check passed.
  cil = mesto;
  return std::nullopt;
}

std::string TextMesta(const Mesto& mesto) {
  std::string vystup;
  ZapisBlokMesta(vystup, mesto);
  return vystup;
}

std::optional<Text> CtiTextMesta(std::string_view data, Mesto& cil) {
  CteckaRadku ctecka(data);
  return CtiBlokMesta(ctecka, cil);
}

}  // namespace vokin
