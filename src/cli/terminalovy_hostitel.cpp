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
  const Odpoved odpoved = BezobsluznyHostitel::Zprava(druh, tlacitka, text);
  vystup_ << Druh(druh) << ": " << DoUtf8(text);
  if (tlacitka == Tlacitka::AnoNe) vystup_ << (odpoved == Odpoved::Ano ? " -> yes" : " -> no");
  // Flushed at once, so a scenario that hangs still shows how far it came.
  vystup_ << std::endl;
  return odpoved;
}

}  // namespace vokin::cli
