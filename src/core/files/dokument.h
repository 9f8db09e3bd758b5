#pragma once
// The pupil's document: the names the file dialog proposes, whether a new
// project asks first, the start directory, and what the last save, load or
// new project left, so that closing knows whether work would be lost.
#include <filesystem>
#include <string>
#include <vector>

#include "../city/mesto.h"
#include "../text.h"
#include "soubor.h"

namespace vokin {

class Pamet;

class Dokument {
 public:
  // File names proposed when saving (UTF-8, as typed).
  std::string JmenoProjektu = "Prog1";
  std::string JmenoMesta = "Mesto1";
  // A new project asks before discarding work while this is true.
  bool Dotazovat = true;
  // The current directory when Vokin started.
  std::filesystem::path PocatecniAdresar;

  // The known commands and the memory as a project save, load or new project left them.
  void ZapamatujProjekt(const Pamet& pamet);
  // The city as a project or city save or load, new project or new city left it.
  void ZapamatujMesto(const Mesto& mesto);
  // Anything that closing would lose; an unfinished definition counts.
  bool Zmeneno(const Pamet& pamet, const Mesto& mesto, bool uci) const;

 private:
  std::vector<Text> seznam_;
  std::vector<Text> radky_;
  Mesto mesto_;
};

}  // namespace vokin
