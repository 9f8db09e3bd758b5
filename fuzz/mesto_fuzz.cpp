// Fuzz target: any bytes as a city file. A city that loads lies within the
// grid with the robot inside it and known field codes, and saves back to a
// file that loads as the same city; a refused one leaves the city untouched.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/mesto_soubor.h"
#include "ohraniceny_hostitel.h"

using namespace vokin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bajty(reinterpret_cast<const char*>(data), size);

  Mesto mesto;
  const Mesto puvodni = mesto;
  if (CtiTextMesta(bajty, mesto)) {
    fuzz::Over(mesto.StejneJako(puvodni));
    return 0;
  }
  fuzz::OverMesto(mesto);
  Mesto znovu;
  fuzz::Over(!CtiTextMesta(TextMesta(mesto), znovu) && znovu.StejneJako(mesto));
  return 0;
}
