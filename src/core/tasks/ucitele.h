#pragma once
// The teachers' manifest (ucitele.txt, or a teacher's own): one line per city
// of a task, five columns separated by tabs: number, command, city, sample
// solution, target city. A task's first line is the pupil's city; each
// further city is one more line right after it with the same number, command
// and sample solution. An empty target is made by running the sample
// solution in that city. Paths are relative to the manifest's folder; lines
// starting with '#' and empty lines are comments; CR LF or LF.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../text.h"

namespace vokin {

struct MestoUlohy {
  std::filesystem::path mesto;
  std::optional<std::filesystem::path> cil;  // none: the sample solution makes it
  int radek = 0;                             // its line in the manifest
};

struct UlohaUcitele {
  std::string cislo;   // as written
  std::string prikaz;  // UTF-8, as the pupil types it
  std::filesystem::path reseni;
  std::vector<MestoUlohy> mesta;  // the pupil's city first
};

// The manifest's bytes (UTF-8, a BOM allowed; a file that is no UTF-8 is
// read as Windows-1250). On a damaged manifest returns the message (which
// says the line) and leaves ulohy as they were.
std::optional<Text> CtiUlohyUcitele(std::string_view obsah, const std::filesystem::path& slozka,
                                    std::vector<UlohaUcitele>& ulohy);

// The task with this number (7 finds 07) or this command (letter case as
// typing makes it); nullptr when none has it.
const UlohaUcitele* NajdiUlohu(const std::vector<UlohaUcitele>& ulohy, std::string_view cisloNeboPrikaz);

}  // namespace vokin
