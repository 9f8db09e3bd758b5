#pragma once
// The host of the browser edition: message boxes and dialogs drawn by the
// page, pacing that gives the browser its turn. Every wait returns to the
// browser's event loop (Asyncify), so a run never freezes the page.
#include <chrono>
#include <functional>

#include "city/ridici_prvky.h"
#include "hostitel.h"

namespace vokin::web {

class HostitelWebu : public Hostitel {
 public:
  // The run controls that pacing reads (pause, speed, stop).
  void Sleduj(const RidiciPrvky& ridici) { ridici_ = &ridici; }
  // The palette's keys pressed during a run: the page queues them and the
  // run applies them at its next turn, where a box they raise may wait.
  void PriUprave(std::function<void(int co, int kolik)> uprava) { uprava_ = std::move(uprava); }

  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override;
  int PocetOpakovani() override;
  Text UrceniPodminky(const Text& popisek) override;

  void Prodleva() override;
  void Udrzuj() override;
  void PripravBeh() override;
  void UkonciBeh() override;
  void NastavTitulek(const Text& titulek) override;
  void ZvyrazniRadek(int32_t radek) override;
  void PrekresliPlatno() override;
  void RozmerMestaZmenen() override { PrekresliPlatno(); }
  void PametZmenena() override;
  void SeznamZmenen() override { PametZmenena(); }
  void RezimZmenen() override { PametZmenena(); }

 private:
  using Hodiny = std::chrono::steady_clock;
  // The browser's turn: at once when ms is 0 (no clamped timer), else after ms.
  void Cekej(int ms);
  // The pause holds the run here, also in a loop without actions (as the
  // desktop's); the step and stop release it.
  void DrzPauzu();

  const RidiciPrvky* ridici_ = nullptr;
  std::function<void(int, int)> uprava_;
  Hodiny::time_point posledniTah_ = Hodiny::now();
  // Where the previous pause ended while the run keeps pace.
  Hodiny::time_point konecCekani_{};
};

}  // namespace vokin::web
