#pragma once
// The one gate through which a typed line reaches the core, for the windows'
// command line and for vokin-run alike: the line in capitals and in
// Windows-1250, or the reason it is refused. Nothing is repaired into a
// command: "kr\xC3ok" is no KROK.
#include <string_view>

#include "../text.h"

namespace vokin {

enum class VadaRadku {
  Zadna,
  NeplatneUtf8,  // malformed UTF-8 (stray bytes, overlong forms, surrogates)
  RidiciZnak,    // a control character (CR, tab, ...): typing never makes one
  NeznamyZnak,   // a character Windows-1250 cannot hold
};

struct PsanyRadek {
  Text radek;  // Windows-1250, capitals; empty when refused
  VadaRadku vada = VadaRadku::Zadna;
};

PsanyRadek PripravPsanyRadek(std::string_view utf8);

// Czech words for a refusal, for the terminal tool's usage message (UTF-8).
std::string_view PopisVady(VadaRadku vada);

}  // namespace vokin
