#pragma once
// The way back: one step of the last run's history shown instead of the
// present, drawn on a canvas of its own. The model is never touched.
#include <optional>

#include "historie.h"
#include "platno.h"

namespace vokin {

class PohledZpet {
 public:
  explicit PohledZpet(const HistorieBehu& historie) : historie_(historie) {}

  // The city after record krok of the history; pritomnost is the model now.
  void Ukaz(long krok, const Mesto& pritomnost);
  void Skryj() { krok_.reset(); }

  std::optional<ZobrazenyKrok> Zobrazeny() const;
  // Valid while a step is shown.
  const Platno& Obraz() const { return obraz_; }
  // "Město – zpět: krok 57 z 120".
  Text Titulek() const;
  // The line that did the shown step; -1 none.
  int32_t Radek() const;

 private:
  const HistorieBehu& historie_;
  std::optional<long> krok_;
  Platno obraz_;
};

}  // namespace vokin
