/*
 * Turns a name the pupil typed into a path and, when that path does not exist, rebuilds it part by
 * part from folder entries that match only up to letter case. DohledejVelikostPismen walks the
 * parts, keeps each part that exists, and asks JedinaShoda for a unique case-blind match
 * otherwise. Names are compared by their display spelling, so bytes that are not valid UTF-8 count
 * as their decoded form.
 */
#include "nazvy.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "jmena_souboru.h"
#include "vypis_slozky.h"

namespace vokin {

namespace fs = std::filesystem;

namespace {

// The one entry of slozka whose name differs from nazev only in case.
std::optional<fs::path> JedinaShoda(const fs::path& slozka, const fs::path& nazev) {
  const std::u32string hledany = BezVelikosti(ZobrazeniJmena(nazev.native()));
  std::optional<fs::path> nalezeny;
  std::error_code chyba;
  // An unreadable folder sets chyba and ends the loop, which gives back no match rather than
  // throwing.
  for (fs::directory_iterator it(slozka.empty() ? fs::path(".") : slozka, chyba), konec; !chyba && it != konec;
       it.increment(chyba)) {
    const fs::path jmeno = it->path().filename();
    // A Windows-1250 name is found by the spelling the list shows for it.
    if (BezVelikosti(ZobrazeniJmena(jmeno.native())) != hledany) continue;
    // A second match makes the name ambiguous, so none is chosen.
    if (nalezeny) return std::nullopt;
    nalezeny = jmeno;
  }
  return nalezeny;
}

}  // namespace

fs::path NativniCesta(std::string_view nazevUtf8) {
  std::string nazev(nazevUtf8);
  std::replace(nazev.begin(), nazev.end(), '\\', '/');
  return fs::path(nazev);
}

fs::path DohledejVelikostPismen(const fs::path& cesta) {
  std::error_code chyba;
  // symlink_status does not follow links, so a dangling link counts as existing and is returned as
  // written.
  if (cesta.empty() || fs::symlink_status(cesta, chyba).type() != fs::file_type::not_found) return cesta;

  fs::path vysledek;
  for (const fs::path& cast : cesta) {
    const fs::path dalsi = vysledek / cast;
    // Root, "." and ".." are kept as written, never matched.
    const bool obycejna =
        cast != cesta.root_name() && cast != cesta.root_directory() && cast != "." && cast != "..";
    if (!obycejna || fs::symlink_status(dalsi, chyba).type() != fs::file_type::not_found) {
      vysledek = dalsi;
      continue;
    }
    // Later parts are searched in the folder already corrected: "Ukoly/mesto.VOK" over
    // "ukoly/Mesto.vok" becomes "ukoly/Mesto.vok".
    const auto shoda = JedinaShoda(vysledek, cast);
    if (!shoda) return cesta;
    vysledek /= *shoda;
  }
  return vysledek;
}

}  // namespace vokin
