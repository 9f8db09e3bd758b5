#include "snimek.h"

#include "../hostitel.h"
#include "kresleni.h"
#include "ridici_prvky.h"

namespace vokin {

namespace {

// Drawing sets a caption; a picture of its own tells nobody.
class TichyHostitel : public Hostitel {
 public:
  Odpoved Zprava(DruhZpravy, Tlacitka, const Text&) override { return Odpoved::Ok; }
  int PocetOpakovani() override { return 1; }
  Text UrceniPodminky(const Text&) override { return {}; }
};

}  // namespace

Platno NakresliSnimek(const Mesto& mesto) {
  // A copy: drawing brings the sensing flags up to date, the model stays as it was.
  Mesto kopie = mesto;
  RidiciPrvky ridici;  // fastest mode off, so the robot is drawn
  TichyHostitel tichy;
  KresleniMesta kresleni(kopie, ridici, tichy);
  kresleni.PripravObraz();
  kresleni.NakresliMesto();
  return kresleni.Obraz();
}

}  // namespace vokin
