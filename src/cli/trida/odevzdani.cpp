/*
 * Finds the projects a class handed in, either by walking a folder or by reading a .zip archive.
 * Both paths collect Nalez records, which hold the raw name parts of each *.vok found and a partly
 * filled Odevzdani, and pass them to Seskup together with the top-level folder names. Seskup makes
 * the first name part the pupil, adds an error entry for each folder without a project, and sorts
 * by name. Names stay raw bytes until JmenoUtf8 turns them into UTF-8 for display.
 */
#include "odevzdani.h"

#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>

#include "cp1250.h"
#include "files/jmena_souboru.h"
#include "files/soubor.h"

namespace vokin::trida {

namespace fs = std::filesystem;

namespace {

bool JeProjekt(const std::string& jmeno) { return MaskaOdpovida("*.vok", jmeno); }

// Cuts the last four bytes; callers pass only names that matched *.vok, so this drops the
// extension whatever its letter case.
std::string BezPripony(const std::string& jmeno) { return jmeno.substr(0, jmeno.size() - 4); }

// One project file found, by its path below the submissions (raw bytes).
struct Nalez {
  // The path split into names, the first being the top-level entry (the pupil's file or folder);
  // it stays raw bytes.
  std::vector<std::string> casti;
  Odevzdani odevzdani;
};

// Files at the top are pupils by their name; a folder at the top is one
// pupil, whatever depth its project lies at. A pupil's folder holding
// several projects lists each as folder/name.
std::vector<Odevzdani> Seskup(std::vector<Nalez> nalezy, const std::vector<std::string>& slozky) {
  // Pointers into nalezy, which is not resized after this point, so they stay valid until their
  // Odevzdani is moved out below.
  std::map<std::string, std::vector<Nalez*>> veSlozce;
  std::vector<Odevzdani> vysledek;
  for (auto& n : nalezy) {
    if (n.casti.size() == 1) {
      n.odevzdani.jmeno = JmenoUtf8(BezPripony(n.casti[0]));
      vysledek.push_back(std::move(n.odevzdani));
    } else {
      veSlozce[n.casti[0]].push_back(&n);
    }
  }
  // Registers every top-level folder, so one holding no project gets an empty list and thus an
  // error entry.
  for (const auto& s : slozky) veSlozce[s];
  for (auto& [slozka, projekty] : veSlozce) {
    if (projekty.empty()) {
      Odevzdani o;
      o.jmeno = JmenoUtf8(slozka);
      o.soubor = o.jmeno + "/";
      o.chyba = "ve složce není žádný projekt (*.vok)";
      vysledek.push_back(std::move(o));
      continue;
    }
    for (Nalez* n : projekty) {
      n->odevzdani.jmeno = JmenoUtf8(slozka);
      // Example: folder Novak holding a.vok and b.vok gives "Novak/a" and "Novak/b"; holding only
      // a.vok, just "Novak". casti.back() is the file name at any depth.
      if (projekty.size() > 1) n->odevzdani.jmeno += "/" + JmenoUtf8(BezPripony(n->casti.back()));
      vysledek.push_back(std::move(n->odevzdani));
    }
  }
  // Stable, so entries with equal names keep the order built above; the comparison uses the
  // Windows-1250 form of each name.
  std::stable_sort(vysledek.begin(), vysledek.end(), [](const Odevzdani& a, const Odevzdani& b) {
    return DrivePodleAbecedy(ZUtf8(a.jmeno), ZUtf8(b.jmeno));
  });
  return vysledek;
}

std::string Spoj(const std::vector<std::string>& casti) {
  std::string s;
  // Each part is converted on its own, so parts in different encodings still join into UTF-8.
  for (const auto& c : casti) s += (s.empty() ? "" : "/") + JmenoUtf8(c);
  return s;
}

// Empty parts and names starting with '.' are skipped, so hidden files and folders never count as
// pupils.
bool Skryte(const std::string& jmeno) { return jmeno.empty() || jmeno.front() == '.'; }

VysledekHledani ZeSlozky(const fs::path& kde) {
  std::vector<Nalez> nalezy;
  std::vector<std::string> slozky;
  std::error_code chyba;
  // Failing to open the folder leaves the reason in chyba, which is checked after the loop.
  for (const auto& polozka : fs::directory_iterator(kde, chyba)) {
    const std::string jmeno = polozka.path().filename().string();
    if (Skryte(jmeno)) continue;
    std::error_code e;
    // Errors for one entry go to e and only skip or cut short that entry, not the whole search.
    if (polozka.is_directory(e)) {
      slozky.push_back(jmeno);
      // The walk inside a pupil's folder stops at its first error, keeping the projects found
      // until then.
      fs::recursive_directory_iterator it(polozka.path(), e), konec;
      for (; !e && it != konec; it.increment(e)) {
        const std::string vnitrni = it->path().filename().string();
        if (!it->is_regular_file(e) || !JeProjekt(vnitrni)) continue;
        std::vector<std::string> casti{jmeno};
        // The pupil's folder, then each component of the path below it: Novak/ukol/a.vok gives
        // {"Novak", "ukol", "a.vok"}.
        for (const auto& c : fs::relative(it->path(), polozka.path())) casti.push_back(c.string());
        Nalez n{casti, {}};
        n.odevzdani.cesta = it->path();
        n.odevzdani.soubor = Spoj(casti);
        nalezy.push_back(std::move(n));
      }
    } else if (JeProjekt(jmeno)) {
      // A damaged or special file is listed too: reading it tells why.
      Nalez n{{jmeno}, {}};
      n.odevzdani.cesta = polozka.path();
      n.odevzdani.soubor = JmenoUtf8(jmeno);
      nalezy.push_back(std::move(n));
    }
  }
  if (chyba) return {{}, "složku s odevzdanými projekty nelze přečíst: " + chyba.message()};
  return {Seskup(std::move(nalezy), slozky), std::nullopt};
}

VysledekHledani ZArchivu(const fs::path& kde) {
  int kod = 0;
  // Opened read-only and released with zip_discard, so nothing is ever written back.
  std::unique_ptr<zip_t, decltype(&zip_discard)> archiv(zip_open(kde.c_str(), ZIP_RDONLY, &kod), &zip_discard);
  if (!archiv) {
    zip_error_t chyba;
    // Turns the code from zip_open into libzip's message text.
    zip_error_init_with_code(&chyba, kod);
    std::string text = "archiv nelze otevřít: ";
    text += zip_error_strerror(&chyba);
    zip_error_fini(&chyba);
    return {{}, text};
  }
  std::vector<Nalez> nalezy;
  // The folder part of every entry: the pupils' folders are found from it.
  std::vector<std::vector<std::string>> slozkyVArchivu;
  const zip_int64_t pocet = zip_get_num_entries(archiv.get(), 0);
  for (zip_int64_t i = 0; i < pocet; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    // The stored bytes, not libzip's decoding, so JmenoUtf8 decides the encoding here just as it
    // does for folder names.
    const char* jmeno = zip_get_name(archiv.get(), index, ZIP_FL_ENC_RAW);
    if (!jmeno) continue;
    std::vector<std::string> casti;
    std::string cesta = jmeno;
    // Backslashes are treated as separators as well.
    for (char& c : cesta)
      if (c == '\\') c = '/';
    size_t od = 0;
    // Empty parts from leading or doubled slashes are dropped: "trida//Novak/a.vok" gives
    // {"trida", "Novak"}, and od is left at "a.vok".
    for (size_t lomitko; (lomitko = cesta.find('/', od)) != std::string::npos; od = lomitko + 1)
      if (lomitko > od) casti.push_back(cesta.substr(od, lomitko - od));
    // An entry name ending in '/' is a folder entry.
    const bool slozka = od == cesta.size();
    if (!slozka) casti.push_back(cesta.substr(od));
    if (casti.empty() || std::any_of(casti.begin(), casti.end(), Skryte)) continue;
    // The folder part of every entry, files included, so pupils' folders are found even when the
    // archive stores no separate folder entries.
    slozkyVArchivu.emplace_back(casti.begin(), slozka ? casti.end() : casti.end() - 1);
    if (slozka || !JeProjekt(casti.back())) continue;

    Nalez n{casti, {}};
    n.odevzdani.soubor = Spoj(casti);
    zip_stat_t stat;
    zip_stat_init(&stat);
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> soubor(nullptr, &zip_fclose);
    // The size must be known to size the buffer.
    if (zip_stat_index(archiv.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
      n.odevzdani.chyba = "soubor v archivu nelze přečíst";
    } else if (stat.size > NejvetsiSoubor) {
      n.odevzdani.chyba = "soubor v archivu je příliš velký";
    } else if (soubor.reset(zip_fopen_index(archiv.get(), index, 0)); !soubor) {
      n.odevzdani.chyba = std::string("soubor v archivu nelze přečíst: ") + zip_strerror(archiv.get());
    } else {
      std::string obsah(stat.size, '\0');
      const zip_int64_t precteno = zip_fread(soubor.get(), obsah.data(), stat.size);
      // A short read counts as damage, like a failed one.
      if (precteno < 0 || static_cast<zip_uint64_t>(precteno) != stat.size)
        n.odevzdani.chyba = std::string("soubor v archivu je poškozen: ") + zip_file_strerror(soubor.get());
      else
        n.odevzdani.obsah = std::move(obsah);
    }
    // Entries that could not be read are kept, so the pupil is listed with the reason.
    nalezy.push_back(std::move(n));
  }
  // An archive of the class's folder holds that one folder: the pupils are inside it.
  const auto vObalu = [&](const std::vector<std::string>& casti) {
    return !casti.empty() && casti[0] == slozkyVArchivu.front().front();
  };
  // The wrapper is dropped only when every entry and every project lie below one first folder.
  // Example: "trida/Novak.vok" and "trida/Svoboda/a.vok" become "Novak.vok" and "Svoboda/a.vok";
  // soubor was set before this, so it still names the wrapper.
  if (!slozkyVArchivu.empty() && !slozkyVArchivu.front().empty() &&
      std::all_of(slozkyVArchivu.begin(), slozkyVArchivu.end(), vObalu) &&
      std::all_of(nalezy.begin(), nalezy.end(),
                  [&](const Nalez& n) { return n.casti.size() > 1 && vObalu(n.casti); })) {
    for (auto& n : nalezy) n.casti.erase(n.casti.begin());
    for (auto& c : slozkyVArchivu) c.erase(c.begin());
  }
  std::vector<std::string> slozky;
  // Unique first parts, in the order they first appear.
  for (const auto& c : slozkyVArchivu)
    if (!c.empty() && std::find(slozky.begin(), slozky.end(), c[0]) == slozky.end()) slozky.push_back(c[0]);
  return {Seskup(std::move(nalezy), slozky), std::nullopt};
}

}  // namespace

// Valid UTF-8 is kept as it is; anything else goes through DoUtf8.
std::string JmenoUtf8(const std::string& bajty) { return JePlatneUtf8(bajty) ? bajty : DoUtf8(bajty); }

VysledekHledani NajdiOdevzdani(const fs::path& kde) {
  std::error_code e;
  // A folder is tried first; an error from the check leaves it false and the later checks run.
  if (fs::is_directory(kde, e)) return ZeSlozky(kde);
  if (fs::is_regular_file(kde, e) && MaskaOdpovida("*.zip", kde.filename().string())) return ZArchivu(kde);
  // A missing path and a path of the wrong kind get different messages.
  if (!fs::exists(kde, e)) return {{}, "složka ani archiv " + kde.string() + " neexistuje"};
  return {{}, kde.string() + " není složka ani archiv .zip"};
}

}  // namespace vokin::trida
