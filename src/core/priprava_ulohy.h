#pragma once
// Preparing a new project from a task of the collection: a use of Vokin's
// own calls (the new project's question, the loads), as the collection
// dialog and the page make it.
#include <filesystem>

#include "tasks/sbirka.h"
#include "vokin.h"

namespace vokin {

enum class VysledekPripravy {
  Zrusena,    // the pupil answered No, or a run is in progress: nothing changed
  Hotova,     // the new project is made; a missing file was reported and passed over
  Prerusena,  // a file could not be read or was damaged: the error was shown
};

struct VolbaPripravy {
  bool mesto = true;    // load the task's city
  bool reseni = false;  // load the sample solution (a whole project)
};

// Asks before discarding the pupil's work, makes a new project, loads the
// task's starting project if it names one, then the task's city and its
// sample solution as chosen. A task without a file name loads nothing for
// it. Names are resolved against slozkaSbirky.
VysledekPripravy PripravUlohu(Vokin& vokin, const Uloha& uloha, const std::filesystem::path& slozkaSbirky,
                              VolbaPripravy volba);

}  // namespace vokin
