#pragma once
// A host for runs nobody watches (vokin-run, the class check): questions and
// dialogs are answered as set, a run is cut off after a number of built-in
// actions, and the failures the runs showed are remembered.
#include <cstdint>

#include "city/ridici_prvky.h"
#include "hostitel.h"
#include "language/selhani.h"

namespace vokin {

class BezobsluznyHostitel : public Hostitel {
 public:
  BezobsluznyHostitel(bool odpovedAno, int pocet, Text podminka)
      : odpovedAno_(odpovedAno), pocet_(pocet), podminka_(std::move(podminka)) {}

  // Answers as set and remembers the first failure a box reports.
  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override;
  int PocetOpakovani() override { return pocet_; }
  Text UrceniPodminky(const Text& /*popisek*/) override { return podminka_; }

  // Runs are cut off by pressing stop on these controls once a run has
  // performed more than limit built-in actions.
  void HlidejAkce(RidiciPrvky& ridici, int64_t limit) {
    ridici_ = &ridici;
    limitAkci_ = limit;
  }
  // The last run was cut off by the limit.
  bool Preruseno() const { return preruseno_; }

  // The first failure since the host was made, and its box's text.
  Selhani PrvniSelhani() const { return selhani_; }
  const Text& TextSelhani() const { return textSelhani_; }

  void PripravBeh() override {
    akci_ = 0;
    preruseno_ = false;
  }
  // The one place every built-in action of a run passes: counted here, so
  // the executor needs no limit of its own.
  void Prodleva() override {
    if (ridici_ && ++akci_ > limitAkci_) {
      preruseno_ = true;
      ridici_->Zastav();
    }
  }

 private:
  bool odpovedAno_;
  int pocet_;
  Text podminka_;
  RidiciPrvky* ridici_ = nullptr;
  int64_t limitAkci_ = 0;
  int64_t akci_ = 0;
  bool preruseno_ = false;
  Selhani selhani_ = Selhani::Zadne;
  Text textSelhani_;
};

}  // namespace vokin
