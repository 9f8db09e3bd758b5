#pragma once
// The host of vokin-run: every message box becomes one line "KIND: TEXT" on
// the output (a path named in it on a line of its own); the answers, the
// action limit and the failures are the unattended host's.
#include <ostream>
#include <string>

#include "bezobsluzny_hostitel.h"

namespace vokin::cli {

class TerminalovyHostitel : public BezobsluznyHostitel {
 public:
  TerminalovyHostitel(std::ostream& vystup, bool odpovedAno, int pocet, Text podminka)
      : BezobsluznyHostitel(odpovedAno, pocet, std::move(podminka)), vystup_(vystup) {}

  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override;
  Odpoved ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                         const std::vector<std::filesystem::path>& cesty, const Text& dodatek) override;

 private:
  void Vypis(DruhZpravy druh, Tlacitka tlacitka, Odpoved odpoved, const std::string& textUtf8);

  std::ostream& vystup_;
};

}  // namespace vokin::cli
