#pragma once
// What every fuzz target shares: a host that answers each dialog from a few
// bytes the input chooses and bounds every run, and the checks of a state
// that must hold whatever the input was.
#include <cstdlib>
#include <string_view>

#include "slovnik.h"
#include "vokin.h"

namespace vokin::fuzz {

// Answers question boxes, the count and the condition dialogs from its answer
// bytes in turn (then from zero bytes). A run ends after a bounded number of
// actions, or at its first keep-alive (a run without actions).
class OhranicenyHostitel : public Hostitel {
 public:
  explicit OhranicenyHostitel(std::string_view odpovedi = {}) : odpovedi_(odpovedi) {}

  Odpoved Zprava(DruhZpravy, Tlacitka tlacitka, const Text&) override {
    if (tlacitka == Tlacitka::Ok) return Odpoved::Ok;
    return (DalsiBajt() & 1) == 0 ? Odpoved::Ano : Odpoved::Ne;
  }
  int PocetOpakovani() override { return 1 + DalsiBajt() % 99; }
  Text UrceniPodminky(const Text&) override { return Text(Podminky[DalsiBajt() % Podminky.size()].text); }
  // Stopped as the stop button stops it: a call the host may make during a run.
  void Prodleva() override {
    if (++akci_ > NejvicAkci) vokin->Zastav();
  }
  void Udrzuj() override { vokin->Zastav(); }

  static constexpr long NejvicAkci = 2000;
  Vokin* vokin = nullptr;

 private:
  unsigned DalsiBajt() {
    if (dalsi_ >= odpovedi_.size()) return 0;
    return static_cast<unsigned char>(odpovedi_[dalsi_++]);
  }

  std::string_view odpovedi_;
  size_t dalsi_ = 0;
  long akci_ = 0;
};

// One input in eight (by its length) runs with the canvas drawn, as in the
// windows; the others undrawn, as the terminal tool runs them: drawing the
// whole canvas at the start costs several times a typical input's run.
inline VolbyVokina Volby(std::string_view vstup) { return {.kreslit = vstup.size() % 8 == 0}; }

// A finding: libFuzzer and the replay driver both report an abort with the input.
inline void Over(bool podminka) {
  if (!podminka) std::abort();
}

// A sound city by the city's own check: the size within the grid, the robot
// inside the city heading one of four ways, every field a known code.
inline void OverMesto(const Mesto& m) { Over(!m.Vada()); }

}  // namespace vokin::fuzz
