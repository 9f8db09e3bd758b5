#pragma once
// The routines that put a line into form; the vocabulary is in slovnik.h.
#include <cstdint>
#include <string_view>

#include "../slovnik.h"
#include "../text.h"

namespace vokin {

// Leading and trailing blanks gone, inner runs of blanks shrunk to one, every
// byte 255 dropped.
Text OcistiRadek(const Text& radek);
// The same into a buffer the caller reuses (the executor's hot loop).
void OcistiRadek(std::string_view radek, Text& vysledek);
// n blanks; empty for n <= 0.
Text Mezery(int n);
bool ZnamaPodminka(const Text& text);
// Count of leading blanks.
int16_t OdsazeniTextu(const Text& radek);
// True when the name cannot be used for a new command.
bool NevhodneJmeno(const Text& jmeno);
bool JeVestavenyPrikaz(const Text& jmeno);

}  // namespace vokin
