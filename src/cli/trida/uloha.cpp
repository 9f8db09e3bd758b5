/*
 * Builds the PripravenaUloha for one task from the teacher's files: the task list, then each city
 * and target, and the sample solution when a target has to be computed. The first failure returns
 * at once with a Czech message naming the file and, for cities, the list line; no partly built
 * task is returned.
 */
#include "uloha.h"

#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "files/nazvy.h"
#include "files/projekt_soubor.h"
#include "files/soubor.h"
#include "language/psany_radek.h"
#include "odevzdani.h"
#include "tasks/kontrola.h"

namespace vokin::trida {

namespace fs = std::filesystem;

namespace {

// Reads a teacher's file; the Czech reason when it cannot be read or parsed.
template <typename Rozbor>
std::optional<std::string> Nacti(const fs::path& cesta, Rozbor rozbor) {
  const VysledekCteni soubor = NactiSoubor(DohledejVelikostPismen(cesta));
  if (soubor.stav == StavCteni::Neexistuje) return "Soubor tohoto jména neexistuje.";
  // Reading and parsing messages are converted with DoUtf8, so every returned reason is UTF-8.
  if (soubor.stav == StavCteni::Chyba) return DoUtf8(soubor.zprava);
  if (const auto chyba = rozbor(soubor.obsah)) return DoUtf8(*chyba);
  return std::nullopt;
}

// The suffix naming the list line in messages about one city.
std::string Radek(const MestoUlohy& m) { return " (řádek " + std::to_string(m.radek) + " seznamu úloh)"; }

}  // namespace

VysledekPripravy PripravUlohu(const fs::path& seznam, const std::string& hledana, int64_t limitAkci) {
  std::vector<UlohaUcitele> ulohy;
  if (const auto chyba = Nacti(
          seznam, [&](std::string_view data) { return CtiUlohyUcitele(data, seznam.parent_path(), ulohy); })) {
    return {std::nullopt, "Seznam úloh " + seznam.string() + " nejde načíst: " + *chyba};
  }
  const UlohaUcitele* u = NajdiUlohu(ulohy, hledana);
  if (!u) return {std::nullopt, "Úloha " + hledana + " v seznamu úloh " + seznam.string() + " není."};

  // The typed command comes from PripravPsanyRadek; nazvy, mesta and cile are filled in step
  // below, one entry per city at the same index.
  PripravenaUloha p{u->cislo, u->prikaz, PripravPsanyRadek(u->prikaz).radek, {}, {}, {}};
  std::optional<Projekt> reseni;
  for (const MestoUlohy& m : u->mesta) {
    Mesto mesto;
    if (const auto chyba = Nacti(m.mesto, [&](std::string_view data) { return CtiTextMesta(data, mesto); }))
      return {std::nullopt, "Město úlohy " + m.mesto.string() + Radek(m) + " nejde načíst: " + *chyba};
    Mesto cil;
    if (m.cil) {
      if (const auto chyba = Nacti(*m.cil, [&](std::string_view data) { return CtiTextMesta(data, cil); }))
        return {std::nullopt, "Cílové město " + m.cil->string() + Radek(m) + " nejde načíst: " + *chyba};
    } else {
      // The sample solution is read only for the first city lacking a target, then reused for the
      // rest.
      if (!reseni) {
        reseni.emplace();
        if (const auto chyba =
                Nacti(u->reseni, [&](std::string_view data) { return CtiTextProjektu(data, *reseni); }))
          return {std::nullopt, "Vzorové řešení " + u->reseni.string() + Radek(m) + " nejde načíst: " + *chyba};
      }
      // The sample run stops after limitAkci actions, and that case is reported with the limit
      // instead of the run's message.
      const BehVMeste beh = SpustVMeste(*reseni, p.prikaz, mesto, limitAkci);
      if (beh.vysledek != VysledekBehu::Spravne) {
        const std::string proc = beh.vysledek == VysledekBehu::Preruseno
                                     ? "běh byl přerušen po " + std::to_string(limitAkci) + " akcích"
                                     : DoUtf8(beh.zprava);
        return {std::nullopt, "Vzorové řešení " + u->reseni.string() + " ve městě " + m.mesto.string() + Radek(m) +
                                  " nedoběhlo: " + proc};
      }
      // The sample solution's end city becomes this city's target.
      cil = beh.konec;
    }
    p.nazvy.push_back(JmenoUtf8(m.mesto.filename().string()));
    p.mesta.push_back(mesto);
    p.cile.push_back(cil);
  }
  return {std::move(p), {}};
}

}  // namespace vokin::trida
