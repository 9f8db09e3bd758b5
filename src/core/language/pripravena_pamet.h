#pragma once
// Program memory worked out once for the executor: what each line is, where
// its part ends, which line opened a closing line, the condition, the count
// and the called command's head line. A run never changes memory, so the
// form is kept until memory or the list changes (Pamet::Generace), and a
// run reads no text and searches nothing.
#include <cstdint>
#include <vector>

#include "../slovnik.h"
#include "pamet.h"

namespace vokin {

enum class DruhRadku : uint8_t {
  KonecDefinice,  // "KONEC" without blanks: back to the caller
  Krok,
  VlevoVbok,
  Poloz,
  Zvedni,
  Dokud,
  Opakuj,
  Kdyz,
  KonecJinak,
  Konec,   // any other line that normalises to "KONEC"
  Volani,  // a name in the known-command list
  Nic,     // no step takes it: the run ends there
};

// What opened the part a "KONEC" closes, as its normalised text begins.
enum class Otviraci : uint8_t { Jiny, Dokud, Opakuj };

struct PripravenyRadek {
  DruhRadku druh = DruhRadku::Nic;
  Otviraci otviraci = Otviraci::Jiny;  // Konec only
  const Podminka* podminka = nullptr;  // Dokud, Kdyz: none for any other text
  int32_t pocet = 0;                   // Opakuj: the count
  // Dokud, Kdyz, KonecJinak: the next line with the same indentation (the
  // end of the first part); Konec: the nearest earlier one (the opener);
  // -1 when memory holds none. Volani: the callee's head line.
  int32_t skok = -1;
};

class PripravenaPamet {
 public:
  // Worked out again only when memory or the list changed since last time.
  void Aktualizuj(const Pamet& pamet);
  bool Aktualni(const Pamet& pamet) const { return platna_ && generace_ == pamet.Generace(); }

  int32_t Pocet() const { return static_cast<int32_t>(radky_.size()); }
  const PripravenyRadek& operator[](int32_t i) const { return radky_[static_cast<size_t>(i)]; }
  const PripravenyRadek* Data() const { return radky_.data(); }

 private:
  std::vector<PripravenyRadek> radky_;
  uint64_t generace_ = 0;
  bool platna_ = false;
};

}  // namespace vokin
