#pragma once
// Reading the lines and numbers of a city or project file held in memory.
// Nothing is ever read past the end of the data or of a line.
#include <cstdint>
#include <optional>
#include <string_view>

#include "../text.h"

namespace vokin {

class CteckaRadku {
 public:
  explicit CteckaRadku(std::string_view data) : data_(data) {}

  // One whole line (blanks included) without its end; false at the end of data.
  // A line ends at CR (an LF after it belongs to the end) or at a lone LF.
  bool CtiRadek(Text& radek);
  // Skips blanks, control characters and line ends, takes the characters up to
  // the next blank, control character or line end as a decimal integer, then
  // skips the rest of that line. nullopt when there is no number or it does not
  // convert; then the reader stays in front of the bad token, so Konec() tells
  // a missing number from a bad one.
  std::optional<int32_t> CtiCislo();
  // Line of the token the last CtiCislo looked at (or where it hit the end).
  int RadekCisla() const { return radekCisla_; }

  // 1-based number of the line the next read starts on (for messages).
  int CisloRadku() const { return radek_; }
  bool Konec() const { return pozice_ >= data_.size(); }

 private:
  void PreskocKonecRadku();
  void PreskocZbytekRadku();
  std::string_view data_;
  size_t pozice_ = 0;
  int radek_ = 1;
  int radekCisla_ = 1;
};

}  // namespace vokin
