/*
 * Tests a typed UTF-8 line in order: valid UTF-8, no control byte, every character held by
 * Windows-1250. The first failure becomes the refusal; otherwise the converted line goes out in
 * capitals. PopisVady gives each refusal's Czech words.
 */
#include "psany_radek.h"

#include <algorithm>

#include "../cp1250.h"

namespace vokin {

PsanyRadek PripravPsanyRadek(std::string_view utf8) {
  if (!JePlatneUtf8(utf8)) return {{}, VadaRadku::NeplatneUtf8};
  // C0 controls and DEL; the C1 controls are no Windows-1250 characters.
  if (std::any_of(utf8.begin(), utf8.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    return {{}, VadaRadku::RidiciZnak};
  }
  auto text = ZUtf8Prisne(utf8);
  if (!text) return {{}, VadaRadku::NeznamyZnak};
  // Capitals are made on the Windows-1250 text, after conversion.
  return {VelkymiPismeny(*text), VadaRadku::Zadna};
}

std::string_view PopisVady(VadaRadku vada) {
  switch (vada) {
    case VadaRadku::Zadna: return "";
    case VadaRadku::NeplatneUtf8: return "řádek není platné UTF-8";
    case VadaRadku::RidiciZnak: return "řádek obsahuje řídicí znak";
    case VadaRadku::NeznamyZnak: return "řádek obsahuje znak, který nelze napsat v kódování Windows-1250";
  }
  return "";
}

}  // namespace vokin
