#pragma once
// The host of vokin-run: every message box becomes one line "KIND: TEXT" on
// the output; the answers, the action limit and the failures are the
// unattended host's.
#include <ostream>

#include "bezobsluzny_hostitel.h"

namespace vokin::cli {

class TerminalovyHostitel : public BezobsluznyHostitel {
 public:
  TerminalovyHostitel(std::ostream& vystup, bool odpovedAno, int pocet, Text podminka)
      : BezobsluznyHostitel(odpovedAno, pocet, std::move(podminka)), vystup_(vystup) {}

  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override;

 private:
  std::ostream& vystup_;
};

}  // namespace vokin::cli
