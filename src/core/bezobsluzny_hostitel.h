#pragma once
// A host for runs nobody watches (vokin-run, the class check): questions and
// dialogs are answered as set, and the failures the runs showed are
// remembered. (The action limit that cuts a run off is Vokin's option.)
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

  // The first failure since the host was made, and its box's text.
  Selhani PrvniSelhani() const { return selhani_; }
  const Text& TextSelhani() const { return textSelhani_; }

 private:
  bool odpovedAno_;
  int pocet_;
  Text podminka_;
  Selhani selhani_ = Selhani::Zadne;
  Text textSelhani_;
};

}  // namespace vokin
