#include "volby.h"

#include <string_view>

#include "argumenty.h"
#include "cp1250.h"
#include "language/radek.h"
#include "obrazek.h"

namespace vokin::cli {

const char* const Pouziti =
    "Použití / usage: vokin-run [VOLBY]\n"
    "  -p, --project FILE    nejdřív načte projekt / load this project first\n"
    "  -c, --city FILE       potom načte město / then load this city\n"
    "  -e, --line TEXT       napíše řádek a Enter (opakovatelné); bez -e vstup jako\n"
    "                        vložený program / type TEXT and Enter (repeatable);\n"
    "                        without -e, standard input as a pasted program\n"
    "  --answer yes|no       odpověď na každou otázku / answer to every question (yes)\n"
    "  --count N             dialog počtu opakování / repeat-count dialog, 1..99 (1)\n"
    "  --condition TEXT      dialog podmínky / condition dialog (JE ZED)\n"
    "  --save-project FILE   na konci uloží projekt / save the project at the end\n"
    "  --save-city FILE      na konci uloží město / save the city at the end\n"
    "  --expect-city FILE    na konci porovná město / compare the city at the end\n"
    "  --show                na konci vypíše město / print the city at the end\n"
    "  --png FILE            na konci uloží obrázek města / write the city's image as PNG\n"
    "  --diff-png FILE       město vedle cíle, rozdílná pole orámovaná (s --expect-city)\n"
    "                        the city beside the target, differing fields framed\n"
    "  --scale N             zvětšení obrázku / the PNG's scale, 1..8 (1)\n"
    "  --max-actions N       nejvýš N akcí robota v jednom běhu, pak konec\n"
    "                        end a run after N built-in actions (100000000)\n"
    "  -h, --help            tato nápověda / this help\n"
    "Návratový kód / exit: 0 hotovo/done, 1 soubor/file, 2 použití/usage, 3 rozdíl/difference,\n"
    "                      4 běh přerušen / run cut off by --max-actions,\n"
    "                      5 město souhlasí, ale běh selhal / the city matches, but a run failed\n";

namespace {

bool BereHodnotu(std::string_view volba) {
  for (const char* v : {"-p", "--project", "-c", "--city", "-e", "--line", "--answer", "--count",
                        "--condition", "--save-project", "--save-city", "--expect-city", "--png", "--diff-png",
                        "--scale", "--max-actions"}) {
    if (volba == v) return true;
  }
  return false;
}

// Applies one option that takes a value; a message when the value is wrong.
std::optional<std::string> NastavHodnotu(Volby& v, std::string_view volba, const std::string& hodnota) {
  if (volba == "-p" || volba == "--project") {
    v.projekt = hodnota;
  } else if (volba == "-c" || volba == "--city") {
    v.mesto = hodnota;
  } else if (volba == "-e" || volba == "--line") {
    v.radky.push_back(hodnota);
    v.radkyZVoleb = true;
  } else if (volba == "--answer") {
    if (hodnota != "yes" && hodnota != "no") return "--answer takes yes or no";
    v.odpovedAno = hodnota == "yes";
  } else if (volba == "--count") {
    const auto n = CeleCislo(hodnota);
    if (!n || *n < 1 || *n > 99) return "--count takes a number from 1 to 99";
    v.pocet = *n;
  } else if (volba == "--condition") {
    // Typed like the command line: capitals, Windows-1250.
    v.podminka = VelkymiPismeny(ZUtf8(hodnota));
    if (!ZnamaPodminka(v.podminka)) return "--condition takes one of the twelve conditions, e.g. \"JE ZED\"";
  } else if (volba == "--save-project") {
    v.ulozitProjekt = hodnota;
  } else if (volba == "--save-city") {
    v.ulozitMesto = hodnota;
  } else if (volba == "--expect-city") {
    v.ocekavaneMesto = hodnota;
  } else if (volba == "--png") {
    v.png = hodnota;
  } else if (volba == "--diff-png") {
    v.srovnaniPng = hodnota;
  } else if (volba == "--scale") {
    const auto n = CeleCislo(hodnota);
    if (!n || *n < 1 || *n > NejvetsiMeritko) return "--scale takes a number from 1 to 8";
    v.meritko = *n;
  } else if (volba == "--max-actions") {
    bool prilisVelke = false;
    const auto n = CeleCislo<int64_t>(hodnota, &prilisVelke);
    if (prilisVelke) return "--max-actions takes a number of at most 9223372036854775807";
    if (!n || *n < 1) return "--max-actions takes a whole number of at least 1";
    v.limitAkci = *n;
  }
  return std::nullopt;
}

}  // namespace

VysledekVoleb RozeberVolby(int argc, const char* const* argv) {
  VysledekVoleb r;
  for (int i = 1; i < argc; ++i) {
    std::string_view volba = argv[i];
    if (volba == "-h" || volba == "--help") {
      r.volby.napoveda = true;
      continue;
    }
    if (volba == "--show") {
      r.volby.zobrazit = true;
      continue;
    }
    if (volba.empty() || volba.front() != '-') {
      r.chyba = "unexpected argument " + std::string(volba);
      return r;
    }
    std::string hodnota;
    const StavVolby stav = VolbaSHodnotou(argc, argv, i, BereHodnotu, volba, hodnota);
    if (stav != StavVolby::Hodnota) {
      r.chyba = stav == StavVolby::Neznama ? "unknown option " + std::string(volba)
                                           : std::string(volba) + " needs a value";
      return r;
    }
    if (auto chyba = NastavHodnotu(r.volby, volba, hodnota)) {
      r.chyba = std::move(chyba);
      return r;
    }
  }
  if (!r.chyba && r.volby.srovnaniPng && !r.volby.ocekavaneMesto) r.chyba = "--diff-png needs --expect-city";
  return r;
}

}  // namespace vokin::cli
