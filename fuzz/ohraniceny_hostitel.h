#pragma once
// What every fuzz target shares: a host that answers each dialog from a few
// bytes the input chooses and bounds every run, and the checks of a state
// that must hold whatever the input was.
#include <cstdlib>
#include <string_view>

#include "falesny_hostitel.h"
#include "slovnik.h"
#include "vokin.h"

namespace vokin::fuzz {

// The test-support layer's fake host, its hooks set for fuzzing: question
// boxes, the count and the condition dialogs are answered from the answer
// bytes in turn (then from zero bytes); a run is stopped, as the stop button
// stops it, after a bounded number of actions (counted over the whole
// input) or at its first keep-alive (a run without actions).
class OhranicenyHostitel {
 public:
  static constexpr long NejvicAkci = 2000;

  explicit OhranicenyHostitel(std::string_view odpovedi = {}) : odpovedi_(odpovedi) {
    h_.priZprave = [this](const testy::ZaznamZpravy& z) {
      if (z.tlacitka == Tlacitka::AnoNe) h_.odpovedAno = (DalsiBajt() & 1) == 0;
    };
    h_.priPoctu = [this] { h_.pocet = 1 + static_cast<int>(DalsiBajt() % 99); };
    h_.priPodmince = [this] { h_.podminka = std::string(Podminky[DalsiBajt() % Podminky.size()].text); };
    h_.priProdleve = [this] {
      if (h_.prodlev > NejvicAkci) vokin_->Zastav();
    };
    h_.priUdrzbe = [this] { vokin_->Zastav(); };
  }
  OhranicenyHostitel(const OhranicenyHostitel&) = delete;
  OhranicenyHostitel& operator=(const OhranicenyHostitel&) = delete;

  // The host to make the Vokin with; then Hlidej with that Vokin.
  vokin::Hostitel& Hostitel() { return h_; }
  void Hlidej(Vokin& vokin) { vokin_ = &vokin; }

 private:
  unsigned DalsiBajt() {
    if (dalsi_ >= odpovedi_.size()) return 0;
    return static_cast<unsigned char>(odpovedi_[dalsi_++]);
  }

  testy::FalesnyHostitel h_;
  Vokin* vokin_ = nullptr;
  std::string_view odpovedi_;
  size_t dalsi_ = 0;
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
