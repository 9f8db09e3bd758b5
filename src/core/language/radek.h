#pragma once
// The language's fixed vocabulary and the routines that put a line into form.
#include <array>
#include <cstdint>
#include <string_view>
#include <string_view>

#include "../text.h"

namespace vokin {

// The words of the line forms, as program memory and the command line hold them.
namespace slova {
inline constexpr std::string_view Pochop = "POCHOP";
inline constexpr std::string_view PochopMezera = "POCHOP ";
inline constexpr std::string_view Chyba = "CHYBA";
inline constexpr std::string_view Opakuj = "OPAKUJ";
inline constexpr std::string_view OpakujMezera = "OPAKUJ ";
inline constexpr std::string_view DokudMezera = "DOKUD ";
inline constexpr std::string_view KdyzMezera = "KDYZ ";
inline constexpr std::string_view Konec = "KONEC";
inline constexpr std::string_view KonecJinak = "KONEC JINAK";
}  // namespace slova

// The keyword table; its order decides which keyword an abbreviation becomes.
extern const std::array<const char*, 6> KlicovaSlova;
// The twelve condition texts, in the order the condition dialog lists them.
extern const std::array<const char*, 12> Podminky;
// The built-ins, in the order a new project lists them.
extern const std::array<const char*, 4> VestavenePrikazy;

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
