#pragma once
// The command line of vokin-run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slovnik.h"

namespace vokin::cli {

struct Volby {
  std::optional<std::string> projekt;
  std::optional<std::string> mesto;
  // Lines to type (UTF-8); without any -e they come from standard input.
  std::vector<std::string> radky;
  bool radkyZVoleb = false;
  bool odpovedAno = true;
  int pocet = 1;
  // Windows-1250, one of the twelve; the condition dialog's first by default.
  std::string podminka = std::string(Podminky.front().text);
  std::optional<std::string> ulozitProjekt;
  std::optional<std::string> ulozitMesto;
  std::optional<std::string> ocekavaneMesto;
  std::optional<std::string> png;
  // The city beside the target with the differing fields framed.
  std::optional<std::string> srovnaniPng;
  int meritko = 1;
  // Built-in actions one run may perform before it is cut off.
  int64_t limitAkci = 100'000'000;
  bool zobrazit = false;
  bool napoveda = false;
};

struct VysledekVoleb {
  Volby volby;
  std::optional<std::string> chyba;  // wrong usage, UTF-8
};

VysledekVoleb RozeberVolby(int argc, const char* const* argv);

// The help, made from the table the parsing reads.
const std::string& Pouziti();

}  // namespace vokin::cli
