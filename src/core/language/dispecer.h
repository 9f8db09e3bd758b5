#pragma once
// The command line: every line typed and confirmed with Enter comes here.
#include <cstdint>

#include "../city/ridici_prvky.h"
#include "../city/robot.h"
#include "../hostitel.h"
#include "pamet.h"
#include "uceni.h"
#include "vykonavac.h"

namespace vokin {

class Dispecer {
 public:
  Dispecer(RidiciPrvky& ridici, Robot& robot, Pamet& pamet, Vykonavac& vykonavac, Hostitel& hostitel);
  // Holds references to its neighbours: a copy would drive the original's state.
  Dispecer(const Dispecer&) = delete;
  Dispecer& operator=(const Dispecer&) = delete;

  void ZpracujRadek(const Text& radek);

  // 0 immediate mode; otherwise teaching, and the indentation of the next line.
  int16_t Rezim() const { return Rezim_; }
  bool Uci() const { return Rezim_ != 0; }
  // Saving the project is offered only outside teaching.
  bool UlozitPovoleno() const { return Rezim_ == 0; }
  // A new or loaded project ends an unfinished definition.
  void UkonciUceni();

 private:
  void ZpracujOkamzite(Text radek);

  RidiciPrvky& ridici_;
  Robot& robot_;
  Pamet& pamet_;
  Vykonavac& vykonavac_;
  Hostitel& hostitel_;
  int16_t Rezim_ = 0;
  Uceni uceni_;
};

}  // namespace vokin
