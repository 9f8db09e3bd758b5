#pragma once
// The host of vokin-run: every message box becomes one line "KIND: TEXT" on
// the output, questions and dialogs are answered from the command line.
#include <ostream>

#include "hostitel.h"

namespace vokin::cli {

class TerminalovyHostitel : public Hostitel {
 public:
  TerminalovyHostitel(std::ostream& vystup, bool odpovedAno, int pocet, Text podminka)
      : vystup_(vystup), odpovedAno_(odpovedAno), pocet_(pocet), podminka_(std::move(podminka)) {}

  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override;
  int PocetOpakovani() override { return pocet_; }
  Text UrceniPodminky(const Text& /*popisek*/) override { return podminka_; }

 private:
  std::ostream& vystup_;
  bool odpovedAno_;
  int pocet_;
  Text podminka_;
};

}  // namespace vokin::cli
