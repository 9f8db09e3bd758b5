/*
 * Parses vokin-run's command line against one table of options, each carrying a setter, and builds
 * the help text from that same table. RozeberVolby walks argv in order: options without a value
 * are set directly, the rest go through VolbaSHodnotou, and the first error ends parsing. A check
 * that spans options runs after the loop. Pouziti builds the help once and keeps it.
 */
#include "volby.h"

#include <string_view>
#include <vector>

#include "argumenty.h"
#include "cp1250.h"
#include "language/radek.h"
#include "obrazek.h"

namespace vokin::cli {

namespace {

// Applies an option's value; a message (wrong usage) when the value is wrong.
using Nastav = std::optional<std::string> (*)(Volby& v, const std::string& hodnota);

// One option: its names, what its value is called in the help (nullptr: it
// takes none), its help lines (Czech / English) and what it sets.
struct Volba {
  const char* kratka;  // nullptr: none
  const char* dlouha;
  // nullptr marks a flag: the setter is called with an empty value.
  const char* hodnota;
  // One entry per help line; the first follows the option's name, the rest start at the
  // description column.
  std::vector<std::string> popis;
  // The returned message, when set, ends parsing with that text.
  Nastav nastav;
};

// Both bounds are inclusive; a bad value leaves cil untouched. Example: "--count 0" returns
// "--count takes a number from 1 to 99".
std::optional<std::string> Cislo(std::string_view volba, const std::string& hodnota, int od, int po, int& cil) {
  const auto n = CeleCislo(hodnota);
  if (!n || *n < od || *n > po) {
    return std::string(volba) + " takes a number from " + std::to_string(od) + " to " + std::to_string(po);
  }
  cil = *n;
  return std::nullopt;
}

// The one table of vokin-run's options: parsing and --help both read it.
const Volba Volby_[] = {
    {"-p",
     "--project",
     "FILE",
     {"nejdřív načte projekt / load this project first"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       v.projekt = h;
       return std::nullopt;
     }},
    {"-c",
     "--city",
     "FILE",
     {"potom načte město / then load this city"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       v.mesto = h;
       return std::nullopt;
     }},
    {"-e",
     "--line",
     "TEXT",
     {"napíše řádek a Enter (opakovatelné); bez -e vstup jako",
      "vložený program / type TEXT and Enter (repeatable);", "without -e, standard input as a pasted program"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       v.radky.push_back(h);
       // Marks that -e was given, even when its text is empty.
       v.radkyZVoleb = true;
       return std::nullopt;
     }},
    {nullptr,
     "--answer",
     "yes|no",
     {"odpověď na každou otázku / answer to every question (yes)"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       // Only the exact lowercase words are accepted.
       if (h != "yes" && h != "no") return "--answer takes yes or no";
       v.odpovedAno = h == "yes";
       return std::nullopt;
     }},
    {nullptr,
     "--count",
     "N",
     {"dialog počtu opakování / repeat-count dialog, 1..99 (1)"},
     [](Volby& v, const std::string& h) { return Cislo("--count", h, 1, 99, v.pocet); }},
    {nullptr,
     "--condition",
     "TEXT",
     {"dialog podmínky / condition dialog (" + std::string(Podminky.front().text) + ")"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       // Typed like the command line: capitals, Windows-1250.
       v.podminka = VelkymiPismeny(ZUtf8(h));
       // The check runs on the converted capitals, so a condition typed in lowercase UTF-8 is
       // still recognised.
       if (!ZnamaPodminka(v.podminka)) {
         return "--condition takes one of the twelve conditions, e.g. \"" + std::string(Podminky.front().text) +
                "\"";
       }
       return std::nullopt;
     }},
    {nullptr,
     "--save-project",
     "FILE",
     {"na konci uloží projekt / save the project at the end"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       v.ulozitProjekt = h;
       return std::nullopt;
     }},
    {nullptr,
     "--save-city",
     "FILE",
     {"na konci uloží město / save the city at the end"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       v.ulozitMesto = h;
       return std::nullopt;
     }},
    {nullptr,
     "--expect-city",
     "FILE",
     {"na konci porovná město / compare the city at the end"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       v.ocekavaneMesto = h;
       return std::nullopt;
     }},
    {nullptr,
     "--show",
     nullptr,
     {"na konci vypíše město / print the city at the end"},
     [](Volby& v, const std::string&) -> std::optional<std::string> {
       v.zobrazit = true;
       return std::nullopt;
     }},
    {nullptr,
     "--png",
     "FILE",
     {"na konci uloží obrázek města / write the city's image as PNG"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       v.png = h;
       return std::nullopt;
     }},
    {nullptr,
     "--diff-png",
     "FILE",
     {"město vedle cíle, rozdílná pole orámovaná (s --expect-city)",
      "the city beside the target, differing fields framed"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       v.srovnaniPng = h;
       return std::nullopt;
     }},
    {nullptr,
     "--scale",
     "N",
     {"zvětšení obrázku / the PNG's scale, 1..8 (1)"},
     [](Volby& v, const std::string& h) { return Cislo("--scale", h, 1, NejvetsiMeritko, v.meritko); }},
    {nullptr,
     "--max-actions",
     "N",
     {"nejvýš N akcí robota v jednom běhu, pak konec", "end a run after N built-in actions (100000000)"},
     [](Volby& v, const std::string& h) -> std::optional<std::string> {
       bool prilisVelke = false;
       const auto n = CeleCislo<int64_t>(h, &prilisVelke);
       // Overflow is told apart from a non-number, so the message gives the real upper bound.
       if (prilisVelke) return "--max-actions takes a number of at most 9223372036854775807";
       if (!n || *n < 1) return "--max-actions takes a whole number of at least 1";
       v.limitAkci = *n;
       return std::nullopt;
     }},
    {"-h",
     "--help",
     nullptr,
     {"tato nápověda / this help"},
     [](Volby& v, const std::string&) -> std::optional<std::string> {
       v.napoveda = true;
       return std::nullopt;
     }},
};

// A linear search for an exact match of either the long or the short name.
const Volba* Najdi(std::string_view nazev) {
  for (const Volba& v : Volby_) {
    if (nazev == v.dlouha || (v.kratka != nullptr && nazev == v.kratka)) return &v;
  }
  return nullptr;
}

// The help's column of descriptions, and its characters: the option names
// are ASCII, so their bytes count as columns.
constexpr size_t SloupecPopisu = 24;

// Each option's first help line is its names padded to SloupecPopisu, followed by the description;
// further lines are padding only.
std::string SestavPouziti() {
  std::string s = "Použití / usage: vokin-run [VOLBY]\n";
  for (const Volba& v : Volby_) {
    std::string radek = "  ";
    if (v.kratka != nullptr) radek += std::string(v.kratka) + ", ";
    radek += v.dlouha;
    if (v.hodnota != nullptr) radek += std::string(" ") + v.hodnota;
    bool prvni = true;
    for (const std::string& popis : v.popis) {
      // Continuation lines start from nothing, so only padding precedes their text.
      if (!prvni) radek = {};
      radek.resize(SloupecPopisu, ' ');
      s += radek + popis + "\n";
      prvni = false;
    }
  }
  s += "Návratový kód / exit: 0 hotovo/done, 1 soubor/file, 2 použití/usage, 3 rozdíl/difference,\n"
       "                      4 běh přerušen / run cut off by --max-actions,\n"
       "                      5 město souhlasí, ale běh selhal / the city matches, but a run failed\n";
  return s;
}

}  // namespace

const std::string& Pouziti() {
  // Built on the first call; the language makes this static's initialisation safe from several
  // threads.
  static const std::string pouziti = SestavPouziti();
  return pouziti;
}

VysledekVoleb RozeberVolby(int argc, const char* const* argv) {
  VysledekVoleb r;
  for (int i = 1; i < argc; ++i) {
    const std::string_view volba = argv[i];
    // Any argument not starting with '-' ends parsing with an error.
    if (volba.empty() || volba.front() != '-') {
      r.chyba = "unexpected argument " + std::string(volba);
      return r;
    }
    // Flags are handled here, before VolbaSHodnotou, so a flag never reports needing a value.
    if (const Volba* bez = Najdi(volba); bez != nullptr && bez->hodnota == nullptr) {
      (void)bez->nastav(r.volby, {});
      continue;
    }
    std::string_view nazev;
    std::string hodnota;
    // Tells VolbaSHodnotou which names take a value.
    const auto bereHodnotu = [](std::string_view n) {
      const Volba* v = Najdi(n);
      return v != nullptr && v->hodnota != nullptr;
    };
    const StavVolby stav = VolbaSHodnotou(argc, argv, i, bereHodnotu, nazev, hodnota);
    if (stav != StavVolby::Hodnota) {
      r.chyba = stav == StavVolby::Neznama ? "unknown option " + std::string(nazev)
                                           : std::string(nazev) + " needs a value";
      return r;
    }
    if (auto chyba = Najdi(nazev)->nastav(r.volby, hodnota)) {
      r.chyba = std::move(chyba);
      return r;
    }
  }
  // Checked after all options, so --diff-png and --expect-city may come in either order.
  if (!r.chyba && r.volby.srovnaniPng && !r.volby.ocekavaneMesto) r.chyba = "--diff-png needs --expect-city";
  return r;
}

}  // namespace vokin::cli
