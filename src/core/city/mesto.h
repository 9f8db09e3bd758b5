#pragma once
// The city: fields, the robot's place and heading, and the sensing flags.
// Its data are its own: read through the calls below, changed through the
// few that name what changes. A city in use changes only through
// UpravaMesta, which takes a whole city only when Vada() finds it sound.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "../slovnik.h"
#include "../text.h"

namespace vokin {

constexpr int MaxRozmer = 20;
constexpr char Prazdne = ' ';
constexpr char Zed = 'z';

// The field-code rule, once: a field holds a blank, one to nine marks ('1'
// to '9') or a wall; any other code only a damaged file could bring.
constexpr bool JsouZnacky(char kod) { return kod >= '1' && kod <= '9'; }
constexpr bool ZnamyKod(char kod) { return kod == Prazdne || kod == Zed || JsouZnacky(kod); }

// Headings, in the order a left turn follows.
enum : int16_t { Vychod = 1, Sever = 2, Zapad = 3, Jih = 4 };

class Mesto {
 public:
  // 10 x 10 fields, every one blank, the robot home heading east.
  Mesto();

  // ---- Reading.

  int16_t SirkaMesta() const { return sirka_; }
  int16_t VyskaMesta() const { return vyska_; }
  // The robot's column, row (both from 1) and heading (1..4).
  int16_t X() const { return x_; }
  int16_t Y() const { return y_; }
  int16_t Smer() const { return smer_; }

  // A damaged file can put the robot or a neighbour outside the grid: such a
  // place reads as a blank and is never written.
  static bool VPoli(int sloupec, int radek) {
    return sloupec >= 1 && sloupec <= MaxRozmer && radek >= 1 && radek <= MaxRozmer;
  }
  // The field's code; sloupec and radek inside the grid (VPoli).
  char Kod(int sloupec, int radek) const { return pole_[Index(sloupec)][Index(radek)]; }
  char KodNeboPrazdne(int sloupec, int radek) const {
    return VPoli(sloupec, radek) ? Kod(sloupec, radek) : Prazdne;
  }
  char KodVokina() const { return KodNeboPrazdne(x_, y_); }

  // The six sensing flags as the last refresh (ZjistiOkoli) left them.
  bool JeVychod() const { return jeVychod_; }
  bool JeSever() const { return jeSever_; }
  bool JeZapad() const { return jeZapad_; }
  bool JeJih() const { return jeJih_; }
  bool JeZed() const { return jeZed_; }
  bool JeZnacka() const { return jeZnacka_; }
  // The sensing flag a condition reads.
  bool Priznak(Smysl smysl) const;
  // One of the twelve condition texts, compared exactly; any other text is false.
  bool PlatiPodminka(std::string_view podminka) const;

  // True when the two cities are the same: size, every field inside, robot.
  bool StejneJako(const Mesto& jine) const;

  // The one check of a sound city: sizes 1..20, every field inside the city
  // a known code, the robot inside the city, heading 1..4 (the robot may
  // stand on a wall: the palette puts one under it). What is wrong (UTF-8)
  // or nullopt. The readers, UpravaMesta and the fuzz targets ask it.
  std::optional<std::string> Vada() const;
  static bool PlatnyRozmer(int rozmer) { return rozmer >= 1 && rozmer <= MaxRozmer; }
  static bool PlatnySmer(int smer) { return smer >= Vychod && smer <= Jih; }

  // ---- Changing. None of these checks soundness (a test may build a
  // damaged city on purpose); none refreshes the flags but ZjistiOkoli.

  void NastavRozmer(int sirka, int vyska);
  void PostavVokina(int sloupec, int radek, int smer);
  // A field inside the grid gets a code; a place outside it is not written.
  void NastavKod(int sloupec, int radek, char kod);
  // Every field of the city blank (fields outside the city keep their codes).
  void Vyprazdni();
  // The robot home: column 1 of the bottom row, heading east; flags refreshed.
  void PostavDomu();
  // Recompute the six sensing flags from the fields and the robot.
  void ZjistiOkoli();

 private:
  // Columns and rows are counted from 1 as signed numbers; pole_ is indexed
  // by them (index 0 unused, so the numbers read as the pupil counts them).
  static constexpr size_t Index(int cislo) { return static_cast<size_t>(cislo); }

  // pole_[sloupec][radek], both 1..20.
  std::array<std::array<char, MaxRozmer + 1>, MaxRozmer + 1> pole_{};
  int16_t x_ = 1;
  int16_t y_ = 10;
  int16_t smer_ = Vychod;
  int16_t sirka_ = 10;
  int16_t vyska_ = 10;

  bool jeVychod_ = true;
  bool jeSever_ = false;
  bool jeZapad_ = false;
  bool jeJih_ = false;
  bool jeZed_ = false;
  bool jeZnacka_ = false;
};

// Column and row step of a heading.
int KrokSloupce(int smer);
int KrokRadku(int smer);

}  // namespace vokin
