/*
 * Lists a folder for the file dialog and gives every name a UTF-8 display spelling beside its raw
 * bytes. PrectiSlozku reads the entries, drops dot-files, and splits folders from the regular
 * files that pass the mask. Dokonci then marks decoded names that clash with a UTF-8 name and
 * sorts both lists. ZobrazeniCesty converts a path that is not valid UTF-8 one component at a
 * time.
 */
#include "vypis_slozky.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

#include "../cp1250.h"

namespace vokin {

namespace fs = std::filesystem;

namespace {

// Sorted by the shown name's key, the bytes breaking a tie; a decoded name
// gets its mark where a UTF-8 name of the same spelling is in the list.
void Dokonci(std::vector<PolozkaSlozky>& polozky) {
  // Only names whose bytes were already valid UTF-8 show unchanged, so this set holds exactly the
  // UTF-8 spellings.
  std::set<std::string> utf8;
  for (const PolozkaSlozky& p : polozky) {
    if (p.zobrazeni == p.jmeno) utf8.insert(p.jmeno);
  }
  for (PolozkaSlozky& p : polozky) {
    if (p.zobrazeni != p.jmeno && utf8.contains(p.zobrazeni)) p.zobrazeni += ZnackaCp1250;
  }
  // Each case-free key is computed once per entry, not again in every comparison of the sort.
  std::vector<std::pair<std::u32string, PolozkaSlozky>> klice;
  klice.reserve(polozky.size());
  for (PolozkaSlozky& p : polozky) klice.emplace_back(BezVelikosti(p.zobrazeni), std::move(p));
  std::sort(klice.begin(), klice.end(), [](const auto& a, const auto& b) {
    // Two names with the same key keep a fixed order, decided by their bytes.
    return a.first != b.first ? a.first < b.first : a.second.jmeno < b.second.jmeno;
  });
  for (size_t i = 0; i < polozky.size(); ++i) polozky[i] = std::move(klice[i].second);
}

}  // namespace

std::string ZobrazeniJmena(std::string_view bajty) {
  return JePlatneUtf8(bajty) ? std::string(bajty) : DoUtf8(bajty);
}

std::string ZobrazeniCesty(const fs::path& cesta) {
  const std::string& bajty = cesta.native();
  if (JePlatneUtf8(bajty)) return bajty;
  std::string vysledek;
  size_t zacatek = 0;
  // The condition is <= so the part after the last '/' is converted too: with "a/" then one
  // non-UTF-8 byte, "a" and the decoded byte are joined by "/".
  while (zacatek <= bajty.size()) {
    const size_t konec = std::min(bajty.find('/', zacatek), bajty.size());
    vysledek += ZobrazeniJmena(std::string_view(bajty).substr(zacatek, konec - zacatek));
    if (konec < bajty.size()) vysledek += '/';
    zacatek = konec + 1;
  }
  return vysledek;
}

ObsahSlozky PrectiSlozku(const fs::path& slozka, const Maska& maska) {
  ObsahSlozky obsah;
  // A folder that cannot be opened gives empty lists, not an error.
  DIR* d = opendir(slozka.empty() ? "." : slozka.c_str());
  if (d == nullptr) return obsah;
  while (const dirent* polozka = readdir(d)) {
    const std::string_view jmeno = polozka->d_name;
    // Dot-files are hidden (and "." and ".." are the folder list's own rows).
    if (jmeno.empty() || jmeno.front() == '.') continue;
    struct stat st {};
    // Flag 0 follows links, so a link to a folder is listed as a folder; an entry whose stat
    // fails, such as a dangling link, is left out.
    if (fstatat(dirfd(d), polozka->d_name, &st, 0) != 0) continue;
    PolozkaSlozky p{std::string(jmeno), ZobrazeniJmena(jmeno)};
    if (S_ISDIR(st.st_mode)) {
      obsah.slozky.push_back(std::move(p));
    } else if (S_ISREG(st.st_mode) && maska.Odpovida(p.zobrazeni)) {
      obsah.soubory.push_back(std::move(p));
    }
  }
  closedir(d);
  Dokonci(obsah.soubory);
  Dokonci(obsah.slozky);
  return obsah;
}

}  // namespace vokin
