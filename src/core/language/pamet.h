#pragma once
// Program memory (the learned definitions, line by line) and the list of known
// commands. Both are the store itself; the windows show them.
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../hostitel.h"
#include "../text.h"

namespace vokin {

// Hashes Text and string_view alike, so look-ups need no copy.
struct HashTextu {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename Hodnota>
using MapaTextu = std::unordered_map<Text, Hodnota, HashTextu, std::equal_to<>>;

class Pamet {
 public:
  explicit Pamet(Hostitel& hostitel) : hostitel_(hostitel) {}
  // Holds references to its neighbours: a copy would drive the original's state.
  Pamet(const Pamet&) = delete;
  Pamet& operator=(const Pamet&) = delete;

  // Program memory.
  const std::vector<Text>& Radky() const { return radky_; }
  int32_t PocetRadku() const { return static_cast<int32_t>(radky_.size()); }
  const Text& Radek(int32_t i) const { return radky_[static_cast<size_t>(i)]; }
  void PridejRadek(const Text& radek);
  // An index with no line changes nothing.
  void SmazRadek(int32_t i);
  // Lines od .. do-1 at once, one notice; a range outside memory is cut to it.
  void SmazRadky(int32_t od, int32_t po);
  // Index of the head line of a name; PocetRadku() + 1 when there is none.
  // Looked up, not searched: the cost does not grow with memory.
  int32_t NajdiHlavicku(std::string_view jmeno) const;
  // Leading blanks of line i (which must exist).
  int16_t Odsazeni(int32_t i) const;

  // Known-command list.
  const std::vector<Text>& Seznam() const { return seznam_; }
  bool JeZnamy(std::string_view jmeno) const;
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

  // Grows with every change of either list: whatever was worked out from
  // them (the executor's prepared memory) is good while this stays the same.
  uint64_t Generace() const { return generace_; }

 private:
  void ZmenaRadku();
  void ZmenaSeznamu();
  void PostavHlavicky() const;

  Hostitel& hostitel_;
  std::vector<Text> radky_;
  std::vector<Text> seznam_;
  uint64_t generace_ = 0;
  // How many times each name stands in the list (a damaged file may repeat one).
  MapaTextu<int32_t> pocetJmen_;
  // First index of every line without leading blanks; rebuilt when a line
  // other than the last is deleted.
  mutable MapaTextu<int32_t> hlavicky_;
  mutable bool hlavickyPlatne_ = false;
};

}  // namespace vokin
