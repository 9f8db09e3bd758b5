/*
 * Turns every message box into one printed line. The unattended base host chooses the answer
 * first, and Vypis then writes the kind word, the UTF-8 text and, for yes/no boxes, the answer
 * that was given.
 */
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
  // Reached only for a value outside the four named kinds; it is printed as an error.
  return "error";
}

}  // namespace

Odpoved TerminalovyHostitel::Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) {
  const Odpoved odpoved = BezobsluznyHostitel::Zprava(druh, tlacitka, text);
  Vypis(druh, tlacitka, odpoved, DoUtf8(text));
  return odpoved;
}

Odpoved TerminalovyHostitel::ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                                            const std::vector<std::filesystem::path>& cesty, const Text& dodatek) {
  // The answer comes from the base's plain Zprava. The paths change only the printed text, which
  // TextSCestami builds.
  const Odpoved odpoved = BezobsluznyHostitel::Zprava(druh, tlacitka, text);
  Vypis(druh, tlacitka, odpoved, TextSCestami(text, cesty, dodatek));
  return odpoved;
}

void TerminalovyHostitel::Vypis(DruhZpravy druh, Tlacitka tlacitka, Odpoved odpoved, const std::string& textUtf8) {
  vystup_ << Druh(druh) << ": " << textUtf8;
  // Only yes/no boxes show their answer; other button sets print the text alone.
  if (tlacitka == Tlacitka::AnoNe) vystup_ << (odpoved == Odpoved::Ano ? " -> yes" : " -> no");
  // Flushed at once, so a scenario that hangs still shows how far it came.
  vystup_ << std::endl;
}

}  // namespace vokin::cli
