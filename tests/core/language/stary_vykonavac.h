#pragma once
// The executor as it was before program memory was prepared for it: every
// pass reads and normalises its line anew, skips and opener searches walk
// memory line by line, and calls search memory and the list. Kept as the
// oracle of the differential test; nothing else uses it.
#include <array>
#include <cstdint>

#include "city/kresleni.h"
#include "city/mesto.h"
#include "city/ridici_prvky.h"
#include "city/robot.h"
#include "hostitel.h"
#include "language/pamet.h"
#include "language/vykonavac.h"

namespace vokin::testy {

class StaryVykonavac {
 public:
  StaryVykonavac(const Mesto& mesto, Robot& robot, KresleniMesta& kresleni, RidiciPrvky& ridici, Pamet& pamet,
                 Hostitel& hostitel);

  // Runs the learned command; returns when the run has ended.
  void ProvedPrikaz(const Text& jmeno);

  bool Bezi() const { return bezi_; }
  // Lines processed by the last run.
  int64_t PocetKroku() const { return pocetKroku_; }

 private:
  class Beh;

  const Mesto& mesto_;
  Robot& robot_;
  KresleniMesta& kresleni_;
  RidiciPrvky& ridici_;
  Pamet& pamet_;
  Hostitel& hostitel_;

  std::array<int32_t, VelikostZasobniku + 1> Zasobnik{};
  int16_t VrcholZasobniku = 0;
  std::array<Opakovani, VelikostZasobnikuOpakovani + 1> ZasobnikOpakovani{};
  int16_t VrcholOpakovani = 0;
  bool bezi_ = false;
  int64_t pocetKroku_ = 0;
};

}  // namespace vokin::testy
