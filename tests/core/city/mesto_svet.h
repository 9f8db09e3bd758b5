#pragma once
// The city part of Vokin as start-up leaves it: a 10 x 10 empty city, the
// robot home looking east, the image prepared and drawn.
#include "city/kresleni.h"
#include "city/mesto.h"
#include "city/ridici_prvky.h"
#include "city/robot.h"
#include "core/falesny_hostitel.h"

namespace vokin::testy {

struct MestoSvet {
  FalesnyHostitel hostitel;
  Mesto mesto;
  RidiciPrvky ridici;
  KresleniMesta kresleni{mesto, ridici, hostitel};
  Robot robot{mesto, kresleni, ridici, hostitel};

  MestoSvet() {
    kresleni.PripravMesto();
    kresleni.NakresliMesto();
  }

  // Puts a code on a field and lets the drawing and the flags catch up, as
  // the editing palette does.
  void Poloz(int sloupec, int radek, char kod) {
    mesto.Kod(sloupec, radek) = kod;
    kresleni.NakresliPole(sloupec, radek);
    mesto.ZjistiOkoli();
  }

  Barva Bod(int x, int y) const { return kresleni.Obraz().Bod(x, y); }
};

constexpr Barva Cerna = 0xFF000000u;
constexpr Barva Cervena = 0xFFFF0000u;
constexpr Barva Bila = 0xFFFFFFFFu;
constexpr Barva Zluta = 0xFFFFFF00u;

}  // namespace vokin::testy
