#pragma once
// Drawing the city onto the canvas, pixel for pixel, and the caption. The
// drawing reads the city and the run controls and changes neither.
#include <array>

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

  const Platno& Obraz() const { return platno_; }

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
  // Sends the caption only when the code under the robot changed since the
  // last one sent: it runs after every action.
  void NastavTitulek();
  // Which field image the canvas holds at a field of the city (index
  // (sloupec - 1) * MaxRozmer + radek - 1), or NeznamyObsah.
  uint8_t& NaPoli(int sloupec, int radek) {
    return naPoli_[static_cast<size_t>((sloupec - 1) * MaxRozmer + radek - 1)];
  }
  static constexpr uint8_t NeznamyObsah = 0xFF;

  const Mesto& mesto_;
  const RidiciPrvky& ridici_;
  Hostitel& hostitel_;
  int16_t citac_ = 0;
  bool vzdy_ = false;
  // The switch-on of the fastest mode the count belongs to.
  uint32_t zapnuti_ = 0;
  Platno platno_;
  ObrazkyVokina obrazky_;
  ObrazkyPoli obrazkyPoli_;
  std::array<uint8_t, MaxRozmer * MaxRozmer> naPoli_{};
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
