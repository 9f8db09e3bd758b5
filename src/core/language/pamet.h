#pragma once
// Program memory (the learned definitions, line by line) and the list of known
// commands. Both are the store itself; the windows show them.
#include <cstdint>
#include <vector>

#include "../hostitel.h"
#include "../text.h"

namespace vokin {

class Pamet {
 public:
  explicit Pamet(Hostitel& hostitel) : hostitel_(hostitel) {}

  // Program memory.
  const std::vector<Text>& Radky() const { return radky_; }
  int32_t PocetRadku() const { return static_cast<int32_t>(radky_.size()); }
  const Text& Radek(int32_t i) const { return radky_[static_cast<size_t>(i)]; }
  void PridejRadek(const Text& radek);
  // An index with no line changes nothing.
  void SmazRadek(int32_t i);
  // Index of the head line of a name; PocetRadku() + 1 when there is none.
  int32_t NajdiHlavicku(const Text& jmeno) const;
  // Leading blanks of line i (which must exist).
  int16_t Odsazeni(int32_t i) const;

  // Known-command list.
  const std::vector<Text>& Seznam() const { return seznam_; }
  bool JeZnamy(const Text& jmeno) const;
  void PridejPrikaz(const Text& jmeno);
  // Removes the first item equal to the name regardless of letter case.
  void OdeberPrikaz(const Text& jmeno);

  // An abbreviation ("PO.") becomes the first known name, else the first
  // keyword, that begins with it; anything else stays as it is.
  void RozvinZkratku(Text& radek) const;

  // Both lists replaced at once (new project, loaded project).
  void Nahrad(std::vector<Text> seznam, std::vector<Text> radky);
  // The four built-ins and an empty memory.
  void NovyProjekt();

 private:
  Hostitel& hostitel_;
  std::vector<Text> radky_;
  std::vector<Text> seznam_;
};

}  // namespace vokin
