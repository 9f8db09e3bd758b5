#include "terminalovy_hostitel.h"

#include "cp1250.h"

namespace vokin::cli {

namespace {

const char* Druh(DruhZpravy druh) {
  switch (druh) {
    case DruhZpravy::Chyba: return "error";
    case DruhZpravy::Varovani: return "warning";
    case DruhZpravy::Potvrzeni: return "confirmation";
    case DruhZpravy::Informace: return "information";
  }
  return "error";
}

}  // namespace

Odpoved TerminalovyHostitel::Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) {
  return Vypis(druh, tlacitka, DoUtf8(text));
}

Odpoved TerminalovyHostitel::ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                                            const std::vector<std::filesystem::path>& cesty, const Text& dodatek) {
  return Vypis(druh, tlacitka, TextSCestami(text, cesty, dodatek));
}

Odpoved TerminalovyHostitel::Vypis(DruhZpravy druh, Tlacitka tlacitka, const std::string& textUtf8) {
  vystup_ << Druh(druh) << ": " << textUtf8;
  Odpoved odpoved = Odpoved::Ok;
  if (tlacitka == Tlacitka::AnoNe) {
    odpoved = odpovedAno_ ? Odpoved::Ano : Odpoved::Ne;
    vystup_ << (odpovedAno_ ? " -> yes" : " -> no");
  }
  // Flushed at once, so a scenario that hangs still shows how far it came.
  vystup_ << std::endl;
  return odpoved;
}

}  // namespace vokin::cli
