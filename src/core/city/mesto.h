#pragma once
// The city: fields, the robot's place and heading, and the sensing flags.
#include <array>
#include <cstddef>
#include <cstdint>

#include "../slovnik.h"
#include "../text.h"

namespace vokin {

constexpr int MaxRozmer = 20;
constexpr char Prazdne = ' ';
constexpr char Zed = 'z';

// Headings, in the order a left turn follows.
enum : int16_t { Vychod = 1, Sever = 2, Zapad = 3, Jih = 4 };

struct Mesto {
  // Pole[sloupec][radek], both 1..20; index 0 is unused so the numbers read
  // as the pupil counts them.
  std::array<std::array<char, MaxRozmer + 1>, MaxRozmer + 1> Pole{};
  int16_t X = 1;
  int16_t Y = 10;
  int16_t Smer = Vychod;
  int16_t SirkaMesta = 10;
  int16_t VyskaMesta = 10;

  bool JeVychod = true;
  bool JeSever = false;
  bool JeZapad = false;
  bool JeJih = false;
  bool JeZed = false;
  bool JeZnacka = false;
  bool Chyba = false;

  Mesto();

  // Columns and rows are counted from 1 as signed numbers; Pole is indexed by them.
  static constexpr size_t Index(int cislo) { return static_cast<size_t>(cislo); }

  char& Kod(int sloupec, int radek) { return Pole[Index(sloupec)][Index(radek)]; }
  char Kod(int sloupec, int radek) const { return Pole[Index(sloupec)][Index(radek)]; }
  // A damaged file can put the robot or a neighbour outside Pole: such a
  // place reads as a blank and is never written.
  static bool VPoli(int sloupec, int radek) {
    return sloupec >= 1 && sloupec <= MaxRozmer && radek >= 1 && radek <= MaxRozmer;
  }
  char KodNeboPrazdne(int sloupec, int radek) const {
    return VPoli(sloupec, radek) ? Kod(sloupec, radek) : Prazdne;
  }
  char KodVokina() const { return KodNeboPrazdne(X, Y); }

  // Recompute the six sensing flags from the fields and the robot.
  void ZjistiOkoli();
  // One of the twelve condition texts, compared exactly; any other text is false.
  bool PlatiPodminka(std::string_view podminka) const;
  // The sensing flag a condition reads.
  bool Priznak(Smysl smysl) const;

  // Every field of the city blank (fields outside the city keep their codes).
  void Vyprazdni();
  // The robot home: column 1 of the bottom row, heading east.
  void PostavDomu();
  // True when the two cities are the same: size, every field inside, robot.
  bool StejneJako(const Mesto& jine) const;
};

// Column and row step of a heading.
int KrokSloupce(int smer);
int KrokRadku(int smer);

}  // namespace vokin
