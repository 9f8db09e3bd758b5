#pragma once
// Drawing the city onto the canvas, pixel for pixel, and the caption. The
// drawing reads the city and the run controls and changes neither.
//
// A field drawn is noted as the field image the canvas shows there; its
// pixels are written when the canvas is next read. Whoever reads the canvas
// after any action sees it exactly as if every field had been written at
// once, while a fast run that nobody watches between frames does not pay for
// pixels that the next action overwrites.
#include <array>
#include <cstdint>
#include <vector>

#include "../hostitel.h"
#include "mesto.h"
#include "obrazky_poli.h"
#include "obrazky_vokina.h"
#include "platno.h"
#include "ridici_prvky.h"

namespace vokin {

// The robot's four pictures, indexed by heading 1..4 (index 0 unused):
// 20 rows of 20 characters, blank = transparent, a digit = BarvyObrazku.
extern const std::array<std::array<const char*, 20>, 5> Obrazky;
Barva BarvyObrazku(char cislice);

// "Město", or "Město - " and the code of the robot's field.
Text TitulekMesta(const Mesto& mesto);

class KresleniMesta {
 public:
  KresleniMesta(const Mesto& mesto, const RidiciPrvky& ridici, Hostitel& hostitel);
  // Holds references to its neighbours: a copy would drive the original's state.
  KresleniMesta(const KresleniMesta&) = delete;
  KresleniMesta& operator=(const KresleniMesta&) = delete;

  // The terminal tool draws nothing; the caption is still kept.
  void NastavKresleni(bool kreslit) { kreslit_ = kreslit; }
  bool Kresli() const { return kreslit_; }

  // The canvas with every field drawn so far written.
  const Platno& Obraz() const {
    Dopis();
    return platno_;
  }

  // Image of SirkaMesta*20+1 by VyskaMesta*20+1, all black. The window's
  // client area is 10 pixels larger each way.
  void PripravObraz();

  void NakresliPole(int sloupec, int radek);
  // Draws the robot (every tenth call in the fastest mode) and sets the
  // caption; when nothing is drawn, only counts.
  void ZobrazVokina();
  // Every field, then the robot and the caption. Prepares the image anew
  // first when the city's size no longer matches it.
  void NakresliMesto();
  // The fastest mode's count of the robot's pictures: 0 outside it, else
  // 1..10, the picture drawn when it wraps from 10 to 1.
  int16_t CitacSnimku() const { return citac_; }
  // While on, the robot is drawn after every action, also in the fastest
  // mode, whose count stays where it was (one step out of a pause).
  void KresliVokinaVzdy(bool vzdy) { vzdy_ = vzdy; }
  // The fastest mode is skipping pictures now (not during such a step).
  bool VynechavaSnimky() const { return ridici_.Nejrychlejsi && !vzdy_; }
  // "Repaint now" to the host.
  void Prekresli();

 private:
  void NakresliVokina();
  // The robot's picture written at once, where the canvas holds no known
  // field image under it or the picture leaves its field.
  void NakresliVokinaHned(int16_t x, int16_t y, size_t smer);
  // Notes that the field shows the image of this code; written by Dopis.
  void Oznac(int sloupec, int radek, uint8_t obsah);
  // Writes the pixels of every field noted since the last call.
  void Dopis() const;
  // Sends the caption only when the code under the robot changed since the
  // last one sent: it runs after every action.
  void NastavTitulek();
  // Which field image the canvas shows at a field of the city (index
  // (sloupec - 1) * MaxRozmer + radek - 1), or NeznamyObsah where the robot
  // was drawn over it pixel by pixel.
  static size_t IndexPole(int sloupec, int radek) {
    return static_cast<size_t>((sloupec - 1) * MaxRozmer + radek - 1);
  }
  uint8_t& NaPoli(int sloupec, int radek) { return naPoli_[IndexPole(sloupec, radek)]; }
  static constexpr uint8_t NeznamyObsah = 0xFF;
  // A field's image: its kind (0..10), or the kind with the robot of one
  // heading over it (SVokinem and above).
  static constexpr uint8_t SVokinem = 16;
  static constexpr size_t PocetSmeru = ObrazkyPoli::PocetSmeru;
  static uint8_t KodSVokinem(size_t druh, size_t smer) {
    return static_cast<uint8_t>(SVokinem + druh * PocetSmeru + smer);
  }
  // The kind of field under an image's code, and the robot's heading over it.
  static size_t DruhKodu(uint8_t obsah) { return obsah < SVokinem ? obsah : (obsah - SVokinem) / PocetSmeru; }
  static size_t SmerKodu(uint8_t obsah) { return (obsah - SVokinem) % PocetSmeru; }

  const Mesto& mesto_;
  const RidiciPrvky& ridici_;
  Hostitel& hostitel_;
  int16_t citac_ = 0;
  bool vzdy_ = false;
  // The switch-on of the fastest mode the count belongs to.
  uint32_t zapnuti_ = 0;
  // Written on reading: the canvas is what the drawing so far gives.
  mutable Platno platno_;
  ObrazkyVokina obrazky_;
  ObrazkyPoli obrazkyPoli_;
  std::array<uint8_t, MaxRozmer * MaxRozmer> naPoli_{};
  // The fields noted and not yet written, each once.
  mutable std::vector<uint16_t> nezapsana_;
  mutable std::array<bool, MaxRozmer * MaxRozmer> ceka_{};
  bool kreslit_ = true;
  int posledniKod_ = -1;  // code of the last caption sent; -1 none yet
  // Where the robot was last drawn, in which picture, and the canvas's
  // version right after it.
  struct NakreslenyVokin {
    bool platny = false;
    int16_t x = 0, y = 0;
    size_t smer = 0;
    uint64_t verze = 0;
  } nakreslen_;
};

}  // namespace vokin
