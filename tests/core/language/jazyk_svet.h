/*
 * Gives every language test a started Vokin on a fake host, plus the example program in two forms:
 * as a pupil types it in UTF-8, and as memory and the command list must read afterwards. Text
 * crosses between the two forms through ZUtf8 and DoUtf8. The helpers type lines into Vokin one at
 * a time, read its memory back as UTF-8, and swap in a whole project at once. A test calls them in
 * any order once the fixture's constructor has run.
 */
#pragma once
// A whole Vokin with the fake host, and the example program as a pupil types
// it and as it must then stand in memory.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "falesny_hostitel.h"
#include "mesto_z_radku.h"
#include "cp1250.h"
#include "vokin.h"

namespace vokin::testy {

// Twelve definitions using every line form, typed line by line (UTF-8).
inline const std::vector<std::string> PsanyPriklad = {
    "POCHOP 2 KROKY",
    "KROK",
    "KROK",
    "KONEC",
    "POCHOP CELEM VZAD",
    "VLEVO VBOK",
    "VLEVO VBOK",
    "KONEC",
    "POCHOP VPRAVO VBOK",
    "CELEM VZAD",
    "VLEVO VBOK",
    "KONEC",
    "POCHOP SCHOD",
    "VLEVO VBOK",
    "KROK",
    "VPRAVO VBOK",
    "KROK",
    "KONEC",
    "POCHOP PIRUETA",
    "VLEVO VBOK",
    "PIRUETA",
    "KONEC",
    "POCHOP KE ZDI",
    "DOKUD NENI ZED",
    "KROK",
    "KONEC",
    "KONEC",
    "POCHOP NA JIH",
    "DOKUD NENI JIH",
    "VLEVO VBOK",
    "KONEC",
    "KONEC",
    "POCHOP DOMU",
    "NA JIH",
    "KE ZDI",
    "VPRAVO VBOK",
    "KE ZDI",
    "CELEM VZAD",
    "KONEC",
    "POCHOP 9 ZNACEK",
    "OPAKUJ 9",
    "POLOZ",
    "KONEC",
    "KONEC",
    "POCHOP OBLOZIT",
    "OPAKUJ 4",
    "OPAKUJ 9",
    "9 ZNACEK",
    "KROK",
    "KONEC",
    "VLEVO VBOK",
    "KONEC",
    "KONEC",
    "POCHOP ? KROK",
    "KDYZ NENI ZED",
    "KROK",
    "KONEC",
    "CELEM VZAD",
    "KONEC",
    "KONEC",
    "POCHOP PRENES",
    "KDYZ JE ZNACKA",
    "ZVEDNI",
    "PRENES",
    "POLOZ",
    "KONEC",
    "DOMU",
    "KONEC",
    "KONEC",
};

// In memory each definition begins with an empty line, and its head is the name without POCHOP.
// The body is indented two spaces per level. After KDYZ the first typed KONEC stands as KONEC
// JINAK, with the other branch after it.
inline const std::vector<std::string> PametPrikladu = {
    "",
    "2 KROKY",
    "  KROK",
    "  KROK",
    "KONEC",
    "",
    "CELEM VZAD",
    "  VLEVO VBOK",
    "  VLEVO VBOK",
    "KONEC",
    "",
    "VPRAVO VBOK",
    "  CELEM VZAD",
    "  VLEVO VBOK",
    "KONEC",
    "",
    "SCHOD",
    "  VLEVO VBOK",
    "  KROK",
    "  VPRAVO VBOK",
    "  KROK",
    "KONEC",
    "",
    "PIRUETA",
    "  VLEVO VBOK",
    "  PIRUETA",
    "KONEC",
    "",
    "KE ZDI",
    "  DOKUD NENI ZED",
    "    KROK",
    "  KONEC",
    "KONEC",
    "",
    "NA JIH",
    "  DOKUD NENI JIH",
    "    VLEVO VBOK",
    "  KONEC",
    "KONEC",
    "",
    "DOMU",
    "  NA JIH",
    "  KE ZDI",
    "  VPRAVO VBOK",
    "  KE ZDI",
    "  CELEM VZAD",
    "KONEC",
    "",
    "9 ZNACEK",
    "  OPAKUJ 9",
    "    POLOZ",
    "  KONEC",
    "KONEC",
    "",
    "OBLOZIT",
    "  OPAKUJ 4",
    "    OPAKUJ 9",
    "      9 ZNACEK",
    "      KROK",
    "    KONEC",
    "    VLEVO VBOK",
    "  KONEC",
    "KONEC",
    "",
    "? KROK",
    "  KDYZ NENI ZED",
    "    KROK",
    "  KONEC JINAK",
    "    CELEM VZAD",
    "  KONEC",
    "KONEC",
    "",
    "PRENES",
    "  KDYZ JE ZNACKA",
    "    ZVEDNI",
    "    PRENES",
    "    POLOZ",
    "  KONEC JINAK",
    "    DOMU",
    "  KONEC",
    "KONEC",
};

// The four built-ins come first, then the twelve taught names in the order they were taught.
inline const std::vector<std::string> SeznamPrikladu = {
    "VLEVO VBOK", "KROK",   "POLOZ",  "ZVEDNI", "2 KROKY",  "CELEM VZAD", "VPRAVO VBOK", "SCHOD",
    "PIRUETA",    "KE ZDI", "NA JIH", "DOMU",   "9 ZNACEK", "OBLOZIT",    "? KROK",      "PRENES",
};

// Converts Windows-1250 memory lines to UTF-8 so failures print readably.
inline std::vector<std::string> RadkyUtf8(const std::vector<Text>& radky) {
  std::vector<std::string> v;
  for (const Text& r : radky) v.push_back(DoUtf8(r));
  return v;
}

// Converts UTF-8 lines into the Text form that PrevezmiProjekt expects.
inline std::vector<Text> RadkyCp(const std::vector<std::string>& radky) {
  std::vector<Text> v;
  for (const std::string& r : radky) v.push_back(ZUtf8(r));
  return v;
}

class JazykSvet : public ::testing::Test {
 protected:
  // Uses the member initializer below, so the robot is not drawn. Start must run before any line
  // is typed.
  JazykSvet() { v.Start(); }
  // A Vokin made with other options (drawn: VolbyVokina{}).
  explicit JazykSvet(VolbyVokina volby) : v{hostitel, volby} { v.Start(); }

  // Each call is one line typed and ended with Enter.
  void Napis(const std::string& radek) { v.ZpracujRadek(ZUtf8(radek)); }
  void Napis(std::initializer_list<std::string> radky) {
    for (const auto& r : radky) Napis(r);
  }
  void NaucPriklad() {
    for (const auto& r : PsanyPriklad) Napis(r);
  }
  std::vector<std::string> PametUtf8() const { return RadkyUtf8(v.Pamet().Radky()); }
  std::vector<std::string> SeznamUtf8() const { return RadkyUtf8(v.Pamet().Seznam()); }
  std::vector<std::string> Texty() const { return hostitel.Texty(); }
  // Memory and list replaced as a loaded project would replace them.
  void Nahrad(const std::vector<std::string>& seznam, const std::vector<std::string>& radky) {
    // Passes the current city back in, so only memory and the list change.
    v.PrevezmiProjekt({RadkyCp(seznam), RadkyCp(radky), v.Mesto()});
  }
  // A city drawn as rows (mesto_z_radku.h) taken as a load takes it.
  void Nahraj(const Mesto& mesto) { ASSERT_TRUE(v.PrevezmiMesto(mesto)); }

  // Declared before v because v is built holding a reference to it.
  FalesnyHostitel hostitel;
  Vokin v{hostitel, {.kreslit = false}};
};

}  // namespace vokin::testy
