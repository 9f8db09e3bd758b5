#pragma once
// Every pupil's project checked in every city of the task, in parallel, and
// the verdict told in Czech.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/projekt_soubor.h"
#include "obrazky_mest.h"
#include "odevzdani.h"
#include "tasks/kontrola.h"
#include "uloha.h"

namespace vokin::trida {

enum class Duvod { Spravne, Soubor, Nenauceno, KritickaChyba, Nekonecno, Lisi };

struct VysledekZaka {
  const Odevzdani* odevzdani = nullptr;
  std::optional<std::string> chybaSouboru;  // UTF-8
  Projekt projekt;
  std::vector<BehVMeste> behy;  // one per city, when the file was read
  // The end of each run as PNG, when asked for.
  std::vector<std::shared_ptr<const std::string>> obrazky;

  Duvod duvod = Duvod::Spravne;
  size_t spravnychMest = 0;
  std::optional<size_t> chybneMesto;  // the first city that failed
  std::string text;                   // the verdict, UTF-8
};

struct NastaveniKontroly {
  int64_t limitAkci = 1'000'000;
  ObrazkyMest* obrazky = nullptr;  // draws the runs' ends when set
  unsigned vlaken = 0;             // 0: one per core
};

std::vector<VysledekZaka> ZkontrolujTridu(const PripravenaUloha& uloha, const std::vector<Odevzdani>& odevzdani,
                                          const NastaveniKontroly& nastaveni);

// "správně ve 3 z 3 měst": v or ve as the number is spoken.
std::string SpravneVMestech(size_t spravne, size_t celkem);

// The class in one line: how many pupils, how many correct, and the reasons.
std::string Shrnuti(const std::vector<VysledekZaka>& vysledky);

// The name of a reason for the CSV and the HTML.
const char* NazevDuvodu(Duvod duvod);

}  // namespace vokin::trida
