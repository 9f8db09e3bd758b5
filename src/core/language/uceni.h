#pragma once
// Teaching: each line typed after POCHOP is checked, indented and appended to
// the definition being taught; CHYBA takes back the last line or command.
#include <cstdint>
#include <string_view>

#include "../hostitel.h"
#include "pamet.h"

namespace vokin {

// The deepest nesting teaching accepts, and the deepest of repeats: no run
// could ever go deeper (the executor's stacks hold 2000 calls and 1000
// repeats). A body line directly in a definition stands at depth 0.
constexpr int16_t MaxVnoreni = 2000;
constexpr int16_t MaxVnoreniOpakovani = 1000;
// The indentation of a line at the deepest nesting.
constexpr int16_t MaxOdsazeni = 2 + 2 * MaxVnoreni;

// Sets the mode and tells the host when teaching starts or ends.
void NastavRezim(int16_t& rezim, int16_t novy, Hostitel& hostitel);

class Uceni {
 public:
  // rezim: 0 immediate mode; otherwise the indentation of the next body line.
  Uceni(Pamet& pamet, Hostitel& hostitel, int16_t& rezim);
  // Holds references to its neighbours: a copy would drive the original's state.
  Uceni(const Uceni&) = delete;
  Uceni& operator=(const Uceni&) = delete;

  // One normalised, expanded line in teaching mode; false when no step took it.
  bool ZpracujUceni(Text radek);

  void UzavriBlok(bool& pochopeno);
  void PridejOpakuj(Text& radek, bool& pochopeno);
  void PridejDokud(Text& radek, bool& pochopeno);
  void PridejKdyz(Text& radek, bool& pochopeno);
  void PridejVolani(const Text& radek, bool& pochopeno);
  void VratRadek(const Text& radek, bool& pochopeno);

  // CHYBA in immediate mode: delete the newest learned command after asking.
  // Returns true when the line was "CHYBA".
  bool ZrusPrikaz(const Text& radek);

 private:
  void PridejPodminku(std::string_view slovo, Text& radek, bool& pochopeno);
  void PridejOdsazeny(const Text& text);
  // False, after the message, when one more block cannot be opened.
  bool LzeOtevritBlok(bool opakovani);
  int OtevrenychOpakovani() const;
  void NastavRezim(int16_t novy);

  Pamet& pamet_;
  Hostitel& hostitel_;
  int16_t& rezim_;
};

}  // namespace vokin
