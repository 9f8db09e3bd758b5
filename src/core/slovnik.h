#pragma once
// The robot language's vocabulary, defined once: the four built-ins, the
// twelve conditions and the keywords. The robot, the conditions, teaching,
// the command line, the condition dialog and the task checks all read these
// tables; nothing else spells the words out.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vokin {

enum class Vestaveny : uint8_t { VlevoVbok, Krok, Poloz, Zvedni };

struct VestavenyPrikaz {
  std::string_view jmeno;
  Vestaveny prikaz;
};

// In the order a new project lists them.
inline constexpr std::array<VestavenyPrikaz, 4> VestavenePrikazy{{
    {"VLEVO VBOK", Vestaveny::VlevoVbok},
    {"KROK", Vestaveny::Krok},
    {"POLOZ", Vestaveny::Poloz},
    {"ZVEDNI", Vestaveny::Zvedni},
}};

// What a condition asks the sensing flags about.
enum class Smysl : uint8_t { Zed, Znacka, Sever, Jih, Vychod, Zapad };

struct Podminka {
  std::string_view text;
  Smysl smysl;
  bool plati;  // true: the flag itself; false: its negation
};

// In the order the condition dialog lists them.
inline constexpr std::array<Podminka, 12> Podminky{{
    {"JE ZED", Smysl::Zed, true},
    {"JE ZNACKA", Smysl::Znacka, true},
    {"JE SEVER", Smysl::Sever, true},
    {"JE JIH", Smysl::Jih, true},
    {"JE VYCHOD", Smysl::Vychod, true},
    {"JE ZAPAD", Smysl::Zapad, true},
    {"NENI ZED", Smysl::Zed, false},
    {"NENI ZNACKA", Smysl::Znacka, false},
    {"NENI SEVER", Smysl::Sever, false},
    {"NENI JIH", Smysl::Jih, false},
    {"NENI VYCHOD", Smysl::Vychod, false},
    {"NENI ZAPAD", Smysl::Zapad, false},
}};

// The words of the line forms, as program memory and the command line hold them.
namespace slova {
inline constexpr std::string_view Pochop = "POCHOP";
inline constexpr std::string_view PochopMezera = "POCHOP ";
inline constexpr std::string_view Chyba = "CHYBA";
inline constexpr std::string_view Opakuj = "OPAKUJ";
inline constexpr std::string_view OpakujMezera = "OPAKUJ ";
inline constexpr std::string_view Dokud = "DOKUD";
inline constexpr std::string_view DokudMezera = "DOKUD ";
inline constexpr std::string_view Kdyz = "KDYZ";
inline constexpr std::string_view KdyzMezera = "KDYZ ";
inline constexpr std::string_view Konec = "KONEC";
inline constexpr std::string_view KonecJinak = "KONEC JINAK";
}  // namespace slova

// The keyword table; its order decides which keyword an abbreviation becomes.
inline constexpr std::array<std::string_view, 6> KlicovaSlova{slova::Pochop, slova::Chyba, slova::Opakuj,
                                                              slova::Dokud,  slova::Kdyz,  slova::Konec};

// Exact, case-sensitive look-ups; nothing found for any other text.
std::optional<Vestaveny> NajdiVestaveny(std::string_view jmeno);
const Podminka* NajdiPodminku(std::string_view text);

}  // namespace vokin
