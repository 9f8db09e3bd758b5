#pragma once
// The four built-in actions: KROK, VLEVO VBOK, POLOZ, ZVEDNI.
#include "../hostitel.h"
#include "kresleni.h"
#include "mesto.h"

namespace vokin {

class Robot {
 public:
  Robot(Mesto& mesto, KresleniMesta& kresleni, RidiciPrvky& ridici, Hostitel& hostitel);

  void Krok();
  void VlevoVbok();
  void Poloz();
  void Zvedni();

 private:
  void KritickaChyba(const char* zpravaUtf8);
  void Dokonci();

  Mesto& mesto_;
  KresleniMesta& kresleni_;
  RidiciPrvky& ridici_;
  Hostitel& hostitel_;
};

}  // namespace vokin
