#pragma once
// The city part of Vokin as start-up leaves it: a 10 x 10 empty city, the
// robot home looking east, the image prepared and drawn.
#include <string>

#include "city/kresleni.h"
#include "zpravy.h"
#include "city/mesto.h"
#include "city/ridici_prvky.h"
#include "city/robot.h"
#include "city/uprava.h"
#include "falesny_hostitel.h"
#include "mesto_z_radku.h"

namespace vokin::testy {

struct MestoSvet {
  FalesnyHostitel hostitel;
  Mesto mesto;
  RidiciPrvky ridici;
  KresleniMesta kresleni{mesto, ridici, hostitel};
  HistorieBehu historie;
  UpravaMesta uprava{mesto, kresleni, ridici, historie, hostitel};
  Robot robot{uprava};

  MestoSvet() {
    uprava.Start();
    hostitel.prekresleni = 0;
  }

  // Puts a code on a field through the one edit path.
  void Poloz(int sloupec, int radek, char kod) {
    if (!uprava.NastavPole(sloupec, radek, kod)) std::abort();
  }

  Barva Bod(int x, int y) const { return kresleni.Obraz().Bod(x, y); }
};

constexpr Barva Cerna = 0xFF000000u;
constexpr Barva Cervena = 0xFFFF0000u;
constexpr Barva Bila = 0xFFFFFFFFu;
constexpr Barva Zluta = 0xFFFFFF00u;

}  // namespace vokin::testy
