#pragma once
// The run controls: stop, fastest mode, pause and speed. The palette and the
// speed dialog show them; pacing, drawing and the executor read them.
#include <cstdint>

namespace vokin {

struct RidiciPrvky {
  bool Stop = false;             // a stop was requested
  int16_t RychlyRezim = 0;       // 0 off; 1..10 on and counting drawn pictures
  int16_t UlozenaRychlost = 100; // the speed replaced by the fastest mode
  bool Nejrychlejsi = false;     // the fastest-mode button is down
  bool Pauza = false;            // the pause button is down
  bool Krok = false;             // one more action, then the pause again
  int Rychlost = 100;            // 1..100; 100 means no wait

  // The fastest-mode button pressed (zapnout) or released.
  void PrepniNejrychlejsi(bool zapnout);
  // The stop button: stop and release the pause.
  void Zastav();
  // After a run: release the fastest mode, give the speed back.
  void PoBehu();
  // Milliseconds to wait after an action at the current speed; 0 at 100.
  int IntervalProdlevy() const;
};

}  // namespace vokin
