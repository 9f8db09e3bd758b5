/*
 * Keeps typed lines in a bounded deque; a position equal to its size means below the newest, where
 * the half-written line is kept.
 */
#include "historie_radku.h"

namespace vokin {

void HistorieRadku::Pridej(const Text& radek) {
  if (!radek.empty() && (radky_.empty() || radky_.back() != radek)) {
    radky_.push_back(radek);
    if (radky_.size() > Nejvic) radky_.pop_front();
  }
  Zpet();
}

std::optional<Text> HistorieRadku::Nahoru(const Text& rozepsany) {
  if (pozice_ == 0 || radky_.empty()) return std::nullopt;
  // Saved only as the walk leaves the bottom, so Dolu can give it back there.
  if (pozice_ == radky_.size()) rozepsany_ = rozepsany;
  return radky_[--pozice_];
}

std::optional<Text> HistorieRadku::Dolu() {
  if (pozice_ >= radky_.size()) return std::nullopt;
  ++pozice_;
  return pozice_ == radky_.size() ? rozepsany_ : radky_[pozice_];
}

}  // namespace vokin
