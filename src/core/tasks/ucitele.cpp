/*
 * Parses a teachers' manifest line by line into tasks, checking each line and grouping consecutive
 * lines that share a number into one task's cities. It also finds a task by number or by command.
 * Cislo and JakoNapsany normalise both sides of those comparisons, so "7" meets "07" and a command
 * meets its typed form.
 */
#include "ucitele.h"

#include <charconv>

#include "../cp1250.h"
#include "../language/psany_radek.h"

namespace vokin {

namespace {

std::optional<Text> Vada(int radek, const std::string& utf8) {
  return ZUtf8("Seznam úloh je poškozen: řádek " + std::to_string(radek) + ": " + utf8);
}

// nazev is taken by value so that its separators can be rewritten in the copy.
std::filesystem::path Cesta(std::string nazev, const std::filesystem::path& slozka) {
  // Written on school computers with "\" separators.
  for (char& c : nazev)
    if (c == '\\') c = '/';
  const std::filesystem::path cesta(nazev);
  return cesta.is_absolute() ? cesta : slozka / cesta;
}

// The whole text must be one decimal number: "07" gives 7, while "", "7a" or a value beyond long
// give none.
std::optional<long> Cislo(std::string_view text) {
  long n = 0;
  const auto [kde, chyba] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || chyba != std::errc{} || kde != text.data() + text.size()) return std::nullopt;
  return n;
}

// Normalises a command as typing it would, so NajdiUlohu compares in the letter case that typing
// produces.
Text JakoNapsany(std::string_view prikaz) { return PripravPsanyRadek(prikaz).radek; }

}  // namespace

std::optional<Text> CtiUlohyUcitele(std::string_view obsah, const std::filesystem::path& slozka,
                                    std::vector<UlohaUcitele>& ulohy) {
  std::string text(obsah);
  // The BOM is dropped so it does not end up in the first line's number column.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  // From here on every comparison and every message works in UTF-8.
  if (!JePlatneUtf8(text)) text = DoUtf8(text);

  std::vector<UlohaUcitele> nove;
  size_t zacatek = 0;
  // cislo counts every physical line, comments and empty ones included, so messages and
  // MestoUlohy::radek name the real line. A last line without "\n" still ends the loop because
  // konec becomes the size, and a trailing "\n" adds no empty line.
  for (int cislo = 1; zacatek < text.size(); ++cislo) {
    size_t konec = text.find('\n', zacatek);
    if (konec == std::string::npos) konec = text.size();
    std::string radek = text.substr(zacatek, konec - zacatek);
    zacatek = konec + 1;
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    if (radek.empty() || radek.front() == '#') continue;

    std::vector<std::string> sloupce;
    size_t od = 0;
    // Empty fields are kept: "7\tKROK\tm.mes\t\t" splits into five columns, the last two empty.
    for (size_t tab; (tab = radek.find('\t', od)) != std::string::npos; od = tab + 1)
      sloupce.push_back(radek.substr(od, tab - od));
    sloupce.push_back(radek.substr(od));
    // A four-column line such as "7\tKROK\tm.mes\tr.vok" is given an empty target, so the trailing
    // tab is optional.
    if (sloupce.size() == 4) sloupce.emplace_back();
    if (sloupce.size() != 5) {
      return Vada(cislo, "má " + std::to_string(sloupce.size()) +
                             " sloupců oddělených tabulátorem, má mít 5 (číslo, příkaz, město, řešení, cíl).");
    }
    const auto& [c, prikaz, mesto, reseni, cil] =
        std::tie(sloupce[0], sloupce[1], sloupce[2], sloupce[3], sloupce[4]);
    if (c.empty() || prikaz.empty() || mesto.empty()) return Vada(cislo, "chybí číslo, příkaz nebo město úlohy.");
    if (cil.empty() && reseni.empty())
      return Vada(cislo, "chybí cílové město i vzorové řešení, které by ho vytvořilo.");
    // The command is rejected when PripravPsanyRadek finds a fault in it as typed.
    if (PripravPsanyRadek(prikaz).vada != VadaRadku::Zadna) return Vada(cislo, "příkaz nejde napsat.");

    MestoUlohy m{Cesta(mesto, slozka), std::nullopt, cislo};
    if (!cil.empty()) m.cil = Cesta(cil, slozka);
    const std::filesystem::path cestaReseni = reseni.empty() ? std::filesystem::path() : Cesta(reseni, slozka);
    // Only the task directly above can take another city; the same number further down is refused
    // below, so a task's cities stay on consecutive lines.
    if (!nove.empty() && nove.back().cislo == c) {
      // One more city of the task above.
      UlohaUcitele& u = nove.back();
      // Commands are compared as written, and solutions as the paths Cesta made of them.
      if (u.prikaz != prikaz || u.reseni != cestaReseni)
        return Vada(cislo, "další město úlohy " + c + " má jiný příkaz nebo jiné vzorové řešení.");
      u.mesta.push_back(std::move(m));
      continue;
    }
    for (const auto& u : nove)
      if (u.cislo == c) return Vada(cislo, "úloha " + c + " už je výše; její města patří na řádky za sebou.");
    nove.push_back({c, prikaz, cestaReseni, {std::move(m)}});
  }
  ulohy = std::move(nove);
  return std::nullopt;
}

// Numbers win: every task is tried by number before any command is compared. An exact text match
// also covers numbers that do not parse.
const UlohaUcitele* NajdiUlohu(const std::vector<UlohaUcitele>& ulohy, std::string_view cisloNeboPrikaz) {
  const auto cislo = Cislo(cisloNeboPrikaz);
  const Text prikaz = JakoNapsany(cisloNeboPrikaz);
  for (const auto& u : ulohy) {
    if (u.cislo == cisloNeboPrikaz || (cislo && Cislo(u.cislo) == cislo)) return &u;
  }
  for (const auto& u : ulohy)
    if (!prikaz.empty() && JakoNapsany(u.prikaz) == prikaz) return &u;
  return nullptr;
}

}  // namespace vokin
