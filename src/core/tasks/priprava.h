#pragma once
// The collection's two commands: reading it, and preparing a new project
// from one of its tasks. Every failure reaches the pupil as a box.
#include <filesystem>
#include <optional>
#include <vector>

#include "../vokin.h"
#include "sbirka.h"

namespace vokin {

inline constexpr const char* JmenoSbirky = "SBIRKA.TXT";

struct NalezenaSbirka {
  std::filesystem::path slozka;  // task files are named relative to it
  std::vector<Uloha> ulohy;
};

// Looks for SBIRKA.TXT in the folders in turn and reads the first found. A
// collection found nowhere, unreadable or damaged gives an error box naming
// it (and where it was looked for) and nullopt.
std::optional<NalezenaSbirka> OtevriSbirku(const std::vector<std::filesystem::path>& slozky,
                                           Hostitel& hostitel);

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
