#pragma once
// The projects a class handed in: a folder of projects, a folder with a
// sub-folder per pupil, or a .zip of either (as learning platforms download
// them). Project files are *.vok whatever their letter case.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vokin::trida {

struct Odevzdani {
  std::string jmeno;   // the pupil: the file's name without .vok, or the pupil's folder (UTF-8)
  std::string soubor;  // where it came from, relative to the submissions (UTF-8)
  // The project's bytes, read already (from a .zip), or the file to read.
  std::optional<std::string> obsah;
  std::filesystem::path cesta;
  // Set when there is nothing to check (a pupil's folder without a project,
  // an archive entry that cannot be read): the reason, UTF-8.
  std::optional<std::string> chyba;
};

struct VysledekHledani {
  std::vector<Odevzdani> odevzdani;  // in the pupils' alphabetical order
  std::optional<std::string> chyba;  // the submissions cannot be read at all (UTF-8)
};

VysledekHledani NajdiOdevzdani(const std::filesystem::path& kde);

// A file-system or archive name as UTF-8: kept when it is UTF-8, otherwise
// read as Windows-1250 (names written by school computers).
std::string JmenoUtf8(const std::string& bajty);

}  // namespace vokin::trida
