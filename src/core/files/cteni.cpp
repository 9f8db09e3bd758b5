/*
 * Walks a view of the data once while keeping a 1-based line count. CR, CR LF and a lone LF each
 * end exactly one line. CtiCislo skips separators, crossing line ends, reads one token with
 * from_chars and then discards the rest of that line. A failed number leaves the position in front
 * of the token.
 */
#include "cteni.h"

#include <charconv>

namespace vokin {

namespace {

bool JeKonecRadku(char c) { return c == '\r' || c == '\n'; }

// Blanks and control characters separate numbers; bytes above 127 are letters
// in Windows-1250.
bool JeOddelovac(char c) {
  const auto b = static_cast<unsigned char>(c);
  // Bytes above 127 are not separators, so a token holding them fails conversion instead of
  // splitting.
  return b <= 0x20 || b == 0x7F;
}

}  // namespace

// An LF right after a CR is taken with it, so CR LF counts as one line. Anywhere else this does
// nothing.
void CteckaRadku::PreskocKonecRadku() {
  if (pozice_ >= data_.size()) return;
  if (data_[pozice_] == '\r') {
    ++pozice_;
    if (pozice_ < data_.size() && data_[pozice_] == '\n') ++pozice_;
    ++radek_;
  } else if (data_[pozice_] == '\n') {
    ++pozice_;
    ++radek_;
  }
}

void CteckaRadku::PreskocZbytekRadku() {
  while (pozice_ < data_.size() && !JeKonecRadku(data_[pozice_])) ++pozice_;
  PreskocKonecRadku();
}

bool CteckaRadku::CtiRadek(Text& radek) {
  if (Konec()) return false;
  const size_t zacatek = pozice_;
  while (pozice_ < data_.size() && !JeKonecRadku(data_[pozice_])) ++pozice_;
  radek.assign(data_.substr(zacatek, pozice_ - zacatek));
  PreskocKonecRadku();
  return true;
}

std::optional<int32_t> CteckaRadku::CtiCislo() {
  while (pozice_ < data_.size() && JeOddelovac(data_[pozice_])) {
    if (JeKonecRadku(data_[pozice_])) {
      PreskocKonecRadku();
    } else {
      ++pozice_;
    }
  }
  // Set after the skipping, so it names the token's line, or the last line when the data ran out.
  radekCisla_ = radek_;
  size_t konec = pozice_;
  while (konec < data_.size() && !JeOddelovac(data_[konec])) ++konec;
  std::string_view token = data_.substr(pozice_, konec - pozice_);
  if (token.empty()) return std::nullopt;

  // from_chars takes a minus but not a plus.
  std::string_view cislice = token;
  if (cislice.front() == '+') cislice.remove_prefix(1);
  // Refuses a lone "+" and "+-5".
  if (cislice.empty() || (token.front() == '+' && cislice.front() == '-')) return std::nullopt;
  int32_t hodnota = 0;
  const auto [kde, chyba] = std::from_chars(cislice.data(), cislice.data() + cislice.size(), hodnota);
  // Trailing characters such as "12a" fail here, as does a value outside int32_t.
  if (chyba != std::errc{} || kde != cislice.data() + cislice.size()) return std::nullopt;

  // The position moves only after a successful conversion.
  pozice_ = konec;
  PreskocZbytekRadku();
  return hodnota;
}

}  // namespace vokin
