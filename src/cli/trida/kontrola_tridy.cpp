/*
 * ZkontrolujTridu spreads the submissions over a pool of threads and gives each one to Zkontroluj.
 * Zkontroluj reads the project from memory or from its file, or keeps the error that came with the
 * submission. It runs the project in every city of the prepared task and compares each run with
 * the matching target. Vyhodnot then turns the runs into a reason and a Czech verdict.
 * SpravneVMestech, NazevDuvodu and Shrnuti word these results for each pupil's line, the reports
 * and the class summary. Each VysledekZaka is written by exactly one worker.
 */
#include "kontrola_tridy.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "cp1250.h"
#include "files/soubor.h"
#include "language/radek.h"
#include "zobrazeni.h"

namespace vokin::trida {

namespace {

std::string Mesto(const PripravenaUloha& uloha, size_t i) {
  // The index is 0-based, the printed city number 1-based: i = 2 gives "ve městě 3 (name)".
  return "ve městě " + std::to_string(i + 1) + " (" + uloha.nazvy[i] + ")";
}

// The commands the project teaches (the built-in four are every project's).
std::string Seznam(const std::vector<Text>& prikazy) {
  std::string s;
  for (const auto& p : prikazy)
    if (!JeVestavenyPrikaz(p)) s += (s.empty() ? "" : ", ") + DoUtf8(p);
  return s.empty() ? "projekt neučí žádný příkaz" : "projekt učí: " + s;
}

// The verdict: correct in every city, or the first reason it failed.
void Vyhodnot(const PripravenaUloha& uloha, int64_t limitAkci, VysledekZaka& z) {
  // A project that could not be read has no runs, so the file error decides the verdict alone.
  if (z.chybaSouboru) {
    z.duvod = Duvod::Soubor;
    z.text = "soubor nejde načíst: " + *z.chybaSouboru;
    return;
  }
  // Adding the bool counts each correct run as one.
  for (const auto& beh : z.behy) z.spravnychMest += beh.vysledek == VysledekBehu::Spravne;
  const size_t celkem = z.behy.size();
  const auto chybny = std::find_if(z.behy.begin(), z.behy.end(),
                                   [](const BehVMeste& b) { return b.vysledek != VysledekBehu::Spravne; });
  if (chybny == z.behy.end()) {
    z.text = SpravneVMestech(z.spravnychMest, celkem);
    return;
  }
  const size_t i = static_cast<size_t>(chybny - z.behy.begin());
  z.chybneMesto = i;
  // An unknown command fails alike in every city. Its text therefore carries no count of correct
  // cities and lists what the project does teach.
  if (chybny->vysledek == VysledekBehu::NeznamyPrikaz) {
    z.duvod = Duvod::Nenauceno;
    z.text = "příkaz " + uloha.prikazUtf8 + " nebyl naučen; " + Seznam(z.projekt.seznam);
    return;
  }
  std::string proc;
  switch (chybny->vysledek) {
    case VysledekBehu::KritickaChyba:
      z.duvod = Duvod::KritickaChyba;
      proc = DoUtf8(chybny->zprava) + " " + Mesto(uloha, i);
      break;
    case VysledekBehu::Zamrzl:
      z.duvod = Duvod::Nekonecno;
      proc = "nekonečný běh " + Mesto(uloha, i) + ": " + DoUtf8(chybny->zprava);
      break;
    case VysledekBehu::Preruseno:
      z.duvod = Duvod::Nekonecno;
      proc = "nekonečný běh " + Mesto(uloha, i) + ": přerušen po " + std::to_string(limitAkci) + " akcích";
      break;
    default:
      z.duvod = Duvod::Lisi;
      proc = "město se liší od cíle " + Mesto(uloha, i) + ": " + cli::PocetRozdilu(chybny->rozdil);
      break;
  }
  // Correct cities before the failure are reported first. With 2 of 3 correct and the third
  // different, the text is "správně ve 2 z 3 měst; město se liší od cíle ve městě 3 (…): …".
  z.text = z.spravnychMest ? SpravneVMestech(z.spravnychMest, celkem) + "; " + proc : proc;
}

void Zkontroluj(const PripravenaUloha& uloha, const NastaveniKontroly& nastaveni, VysledekZaka& z) {
  // An error that came with the submission is taken as it is; no file is opened.
  const Odevzdani& o = *z.odevzdani;
  if (o.chyba) {
    z.chybaSouboru = o.chyba;
  } else {
    VysledekCteni soubor;
    // Content already held, for example taken out of a zip, is used in place of reading o.cesta.
    if (o.obsah) {
      soubor.stav = StavCteni::Precteno;
      soubor.obsah = *o.obsah;
    } else {
      soubor = NactiSoubor(o.cesta);
    }
    if (soubor.stav == StavCteni::Neexistuje) {
      z.chybaSouboru = "Soubor tohoto jména neexistuje.";
    } else if (soubor.stav == StavCteni::Chyba) {
      z.chybaSouboru = DoUtf8(soubor.zprava);
    } else if (const auto chyba = CtiTextProjektu(soubor.obsah, z.projekt)) {
      z.chybaSouboru = DoUtf8(*chyba);
    }
  }
  if (!z.chybaSouboru) {
    // mesta, cile and nazvy are indexed alike, so the prepared task must hold one target and one
    // name per city. Pictures are added in city order.
    for (size_t i = 0; i < uloha.mesta.size(); ++i) {
      BehVMeste beh = SpustVMeste(z.projekt, uloha.prikaz, uloha.mesta[i], nastaveni.limitAkci);
      Porovnej(beh, uloha.cile[i]);
      if (nastaveni.obrazky) z.obrazky.push_back(nastaveni.obrazky->Png(beh.konec));
      z.behy.push_back(std::move(beh));
    }
  }
  Vyhodnot(uloha, nastaveni.limitAkci, z);
}

}  // namespace

std::vector<VysledekZaka> ZkontrolujTridu(const PripravenaUloha& uloha, const std::vector<Odevzdani>& odevzdani,
                                          const NastaveniKontroly& nastaveni) {
  // The slots are allocated in advance so that each worker writes only its own slot, and results
  // stay in submission order. The odevzdani pointers point into the caller's vector.
  std::vector<VysledekZaka> vysledky(odevzdani.size());
  for (size_t i = 0; i < odevzdani.size(); ++i) vysledky[i].odevzdani = &odevzdani[i];
  // Each worker takes the next pupil; every run has a Vokin of its own.
  std::atomic<size_t> dalsi{0};
  auto pracuj = [&] {
    // fetch_add hands out each index once. A worker stops as soon as the counter passes the end.
    for (size_t i; (i = dalsi.fetch_add(1)) < vysledky.size();) Zkontroluj(uloha, nastaveni, vysledky[i]);
  };
  // hardware_concurrency may report 0, hence the floor of 1.
  const unsigned jader = nastaveni.vlaken ? nastaveni.vlaken : std::max(1u, std::thread::hardware_concurrency());
  // The pool never has more workers than pupils. With 8 cores and 3 pupils there are 3 workers:
  // two threads plus the calling thread. With no pupils there is one worker, which finds nothing
  // to do.
  const size_t vlaken = std::min<size_t>(jader, std::max<size_t>(1, vysledky.size()));
  std::vector<std::thread> pracovnici;
  for (size_t i = 1; i < vlaken; ++i) pracovnici.emplace_back(pracuj);
  pracuj();
  for (auto& p : pracovnici) p.join();
  return vysledky;
}

std::string SpravneVMestech(size_t spravne, size_t celkem) {
  // "ve" before a number spoken from a consonant group: dvou, třech, čtyřech,
  // sedmi, dvanácti ... dvaceti, třiceti, čtyřiceti, sedmdesáti.
  const size_t n = spravne;
  const bool ve = n == 2 || n == 3 || n == 4 || n == 7 || n == 12 || n == 13 || n == 14 || n == 17 ||
                  (n >= 20 && n < 50) || (n >= 70 && n < 80);
  // Examples: spravne = 3, celkem = 5 gives "správně ve 3 z 5 měst"; spravne = 5 gives "v 5";
  // celkem = 1 gives "města".
  return std::string("správně ") + (ve ? "ve " : "v ") + std::to_string(spravne) + " z " + std::to_string(celkem) +
         (celkem == 1 ? " města" : " měst");
}

const char* NazevDuvodu(Duvod duvod) {
  switch (duvod) {
    case Duvod::Spravne: return "správně";
    case Duvod::Soubor: return "soubor nejde načíst";
    case Duvod::Nenauceno: return "nenaučený příkaz";
    case Duvod::KritickaChyba: return "kritická chyba";
    case Duvod::Nekonecno: return "nekonečný běh";
    case Duvod::Lisi: return "město se liší";
  }
  return "";
}

std::string Shrnuti(const std::vector<VysledekZaka>& vysledky) {
  size_t pocty[6] = {};
  // Duvod is used directly as the index, so pocty must have one slot for each of its six values,
  // with Spravne at 0.
  for (const auto& z : vysledky) ++pocty[static_cast<size_t>(z.duvod)];
  const size_t n = vysledky.size();
  // Zero and five or more take "projektů".
  const char* projektu = n == 1 ? " projekt" : n >= 2 && n <= 4 ? " projekty" : " projektů";
  std::string s = "Celkem " + std::to_string(n) + projektu + ": správně " + std::to_string(pocty[0]) +
                  ", chybně " + std::to_string(vysledky.size() - pocty[0]);
  std::string duvody;
  // Reasons are listed in enum order and only when they occur. Three correct, one Soubor and one
  // Lisi out of five give "Celkem 5 projektů: správně 3, chybně 2 (soubor nejde načíst 1, město se
  // liší 1)."
  for (size_t d = 1; d < 6; ++d) {
    if (!pocty[d]) continue;
    duvody += (duvody.empty() ? "" : ", ") + std::string(NazevDuvodu(static_cast<Duvod>(d))) + " " +
              std::to_string(pocty[d]);
  }
  return s + (duvody.empty() ? "" : " (" + duvody + ")") + ".";
}

}  // namespace vokin::trida
