#pragma once
// The lines typed on the command line since Vokin started, for Up and Down to
// recall as a terminal does. At most the last 100; never saved.
#include <cstddef>
#include <deque>
#include <optional>

#include "../text.h"

namespace vokin {

class HistorieRadku {
 public:
  static constexpr size_t Nejvic = 100;

  // A typed line; the walk starts again below the newest. Empty lines and a
  // repeat of the newest add nothing.
  void Pridej(const Text& radek);
  // One line older; rozepsany is what the command line holds, given back by
  // Dolu below the newest. Nothing when there is no older line.
  std::optional<Text> Nahoru(const Text& rozepsany);
  // One line newer; below the newest, the line that was being written.
  // Nothing when the walk is already below the newest.
  std::optional<Text> Dolu();
  // The walk starts again below the newest (the line was emptied).
  void Zpet() { pozice_ = radky_.size(); }

  const std::deque<Text>& Radky() const { return radky_; }

 private:
  std::deque<Text> radky_;
  size_t pozice_ = 0;  // radky_.size(): below the newest
  Text rozepsany_;
};

}  // namespace vokin
