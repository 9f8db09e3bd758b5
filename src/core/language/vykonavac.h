#pragma once
// The executor: runs a learned command line by line from program memory, as
// the prepared form of memory describes each line.
#include <array>
#include <chrono>
#include <cstdint>

#include "../city/historie.h"
#include "../city/kresleni.h"
#include "../city/mesto.h"
#include "../city/ridici_prvky.h"
#include "../city/robot.h"
#include "../hlidany_hostitel.h"
#include "pamet.h"
#include "pripravena_pamet.h"

namespace vokin {

constexpr int VelikostZasobniku = 2000;
constexpr int VelikostZasobnikuOpakovani = 1000;
// A run that processes this many lines in a row without a built-in action is
// taken as frozen.
constexpr int32_t LimitRadkuBezAkce = 1000000;

struct Opakovani {
  int32_t RadekOpakuj = 0;
  int32_t Zbyva = 0;
};

class Vykonavac {
 public:
  Vykonavac(const Mesto& mesto, Robot& robot, KresleniMesta& kresleni, RidiciPrvky& ridici, Pamet& pamet,
            HistorieBehu& historie, HlidanyHostitel& hostitel);
  // Holds references to its neighbours: a copy would drive the original's state.
  Vykonavac(const Vykonavac&) = delete;
  Vykonavac& operator=(const Vykonavac&) = delete;

  // Runs the learned command; returns when the run has ended.
  void ProvedPrikaz(const Text& jmeno);

  bool Bezi() const { return bezi_; }
  // Lines processed by the last run.
  int64_t PocetKroku() const { return pocetKroku_; }
  // The line of the last built-in action of the run (the one the city shows);
  // -1 before the first.
  int32_t RadekAkce() const { return radekAkce_; }
  // Where a person watches the run: a frozen run is reported only after it
  // has also spent this long frozen, so the pupil can still pause or stop
  // it (the line limit alone is reached within milliseconds). 0: at once.
  void NastavNejkratsiZamrznuti(std::chrono::milliseconds doba) { nejkratsiZamrznuti_ = doba; }

 private:
  class Beh;

  const Mesto& mesto_;
  Robot& robot_;
  KresleniMesta& kresleni_;
  RidiciPrvky& ridici_;
  Pamet& pamet_;
  HistorieBehu& historie_;
  HlidanyHostitel& hostitel_;
  PripravenaPamet pripravena_;

  std::array<int32_t, VelikostZasobniku + 1> Zasobnik{};
  int16_t VrcholZasobniku = 0;
  std::array<Opakovani, VelikostZasobnikuOpakovani + 1> ZasobnikOpakovani{};
  int16_t VrcholOpakovani = 0;
  bool bezi_ = false;
  int64_t pocetKroku_ = 0;
  int32_t radekAkce_ = -1;
  std::chrono::milliseconds nejkratsiZamrznuti_{0};
};

}  // namespace vokin
