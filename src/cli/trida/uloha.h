#pragma once
// The task a class is checked against: its cities and targets read once,
// before any pupil, so a teacher's mistake is reported once.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "city/mesto.h"
#include "tasks/ucitele.h"

namespace vokin::trida {

struct PripravenaUloha {
  std::string cislo;
  std::string prikazUtf8;
  Text prikaz;                     // as typed: capitals, Windows-1250
  std::vector<std::string> nazvy;  // each city's file name, UTF-8
  std::vector<Mesto> mesta;        // the pupil's city first
  std::vector<Mesto> cile;
};

struct VysledekPripravy {
  std::optional<PripravenaUloha> uloha;
  std::string chyba;  // the teacher's error, UTF-8
};

// Reads the manifest, finds the task and loads its cities and targets; a
// target the manifest leaves out is made by the sample solution, run within
// limitAkci actions.
VysledekPripravy PripravUlohu(const std::filesystem::path& seznam, const std::string& uloha, int64_t limitAkci);

}  // namespace vokin::trida
