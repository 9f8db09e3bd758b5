#pragma once
// Vokin's parts wired as Vokin wires them, and open: for the tests of the
// parts themselves (the executor against its oracle) and for a benchmark's
// reference (the robot's own turn). Everything else goes through Vokin.
#include "city/historie.h"
#include "city/kresleni.h"
#include "city/mesto.h"
#include "city/ridici_prvky.h"
#include "city/robot.h"
#include "city/uprava.h"
#include "hlidany_hostitel.h"
#include "hostitel.h"
#include "language/pamet.h"
#include "language/vykonavac.h"

namespace vokin::testy {

struct Dily {
  // The start-up city (10 x 10, the robot home heading east), drawn or not.
  explicit Dily(Hostitel& h, bool kreslit = true) : hostitel(h) {
    kresleni.NastavKresleni(kreslit);
    uprava.Start();
  }
  Dily(const Dily&) = delete;
  Dily& operator=(const Dily&) = delete;

  Hostitel& hostitel;
  Mesto mesto;
  RidiciPrvky ridici;
  // The executor's host, with no action limit.
  HlidanyHostitel hlidany{hostitel, ridici, 0};
  Pamet pamet{hostitel};
  KresleniMesta kresleni{mesto, ridici, hostitel};
  HistorieBehu historie;
  UpravaMesta uprava{mesto, kresleni, ridici, historie, hostitel};
  Robot robot{uprava};
  Vykonavac vykonavac{mesto, robot, kresleni, ridici, pamet, historie, hlidany};
};

}  // namespace vokin::testy
