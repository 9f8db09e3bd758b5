#pragma once
// Město > "Fixovat" and "Obnovit": a snapshot of the city, held in memory
// only, and the city set back to it.
#include <optional>

#include "../hostitel.h"
#include "mesto.h"
#include "uprava.h"

namespace vokin {

class FixaceMesta {
 public:
  FixaceMesta(UpravaMesta& uprava, Hostitel& hostitel);
  FixaceMesta(const FixaceMesta&) = delete;
  FixaceMesta& operator=(const FixaceMesta&) = delete;

  // Takes the snapshot, replacing any earlier one, and says so.
  void ZafixovatMesto();
  // The snapshot back into the city, drawn whole; before any fix only the
  // message, and false.
  bool ObnovitMesto();
  bool Zafixovano() const { return fix_.has_value(); }
  // The city as it was fixed; nullopt before any fix.
  const std::optional<Mesto>& Fix() const { return fix_; }

 private:
  UpravaMesta& uprava_;
  Hostitel& hostitel_;
  std::optional<Mesto> fix_;
};

}  // namespace vokin
