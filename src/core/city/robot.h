#pragma once
// The four built-in actions: KROK, VLEVO VBOK, POLOZ, ZVEDNI.
#include <string_view>

#include "../hostitel.h"
#include "kresleni.h"
#include "mesto.h"

namespace vokin {

class Robot {
 public:
  Robot(Mesto& mesto, KresleniMesta& kresleni, RidiciPrvky& ridici, Hostitel& hostitel);

  // The built-in a line names ("KROK", "VLEVO VBOK", "POLOZ", "ZVEDNI"),
  // compared exactly; false, and nothing done, for any other line.
  bool ProvedVestaveny(std::string_view radek);

  void Krok();
  void VlevoVbok();
  void Poloz();
  void Zvedni();

 private:
  // zprava is already Windows-1250: each action converts its text once.
  void KritickaChyba(const Text& zprava);
  // POLOZ (+1) and ZVEDNI (-1): the marks on the robot's field change by
  // zmena; zprava when that would leave 0..9.
  void ZmenZnacky(int zmena, const Text& zprava);
  void Dokonci();

  Mesto& mesto_;
  KresleniMesta& kresleni_;
  RidiciPrvky& ridici_;
  Hostitel& hostitel_;
};

}  // namespace vokin
