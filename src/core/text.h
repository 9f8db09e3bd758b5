#pragma once
// Inside the core every line, name and message is a Windows-1250 byte string,
// exactly as the files hold it. UTF-8 exists only at the edges.
#include <string>
#include <string_view>

namespace vokin {

using Text = std::string;

inline bool ZacinaNa(std::string_view s, std::string_view zacatek) {
  return s.size() >= zacatek.size() && s.compare(0, zacatek.size(), zacatek) == 0;
}

}  // namespace vokin
