#pragma once
// A pupil's project checked in one city of a task: loaded as Projekt >
// Načíst loads it, the task's city loaded after it, the command typed as the
// pupil types it, unpaced and undrawn, every run bounded by an action limit.
#include <cstdint>

#include "../city/mesto.h"
#include "../city/rozdily.h"
#include "../files/projekt_soubor.h"
#include "../text.h"

namespace vokin {

enum class VysledekBehu {
  Spravne,        // no failure on the way, and the city equals the target
  Lisi,           // no failure on the way, but the city differs
  NeznamyPrikaz,  // the command is not one the project knows
  KritickaChyba,  // a critical error ended the run
  Zamrzl,         // the run froze ("Zamrzl!")
  Preruseno,      // the run was cut off by the action limit
};

struct BehVMeste {
  VysledekBehu vysledek = VysledekBehu::Spravne;
  Text zprava;  // the failure's box text (Windows-1250), when there was one
  Mesto konec;  // the state the run reached
  RozdilMest rozdil;
};

// Runs prikaz (Windows-1250, as typed) of the project in start. vysledek
// tells the failure on the way, Spravne when there was none; rozdil is empty.
BehVMeste SpustVMeste(const Projekt& projekt, const Text& prikaz, const Mesto& start, int64_t limitAkci);

// The run compared with the target: rozdil filled; a run without a failure
// that reached another city becomes Lisi. A failure stays the verdict, even
// when the city matches.
void Porovnej(BehVMeste& beh, const Mesto& cil);

}  // namespace vokin
