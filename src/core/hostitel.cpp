/*
 * Joins a message's text, its paths and an addendum into one UTF-8 text, and by default shows that
 * through the plain message box.
 */
#include "hostitel.h"

#include "cp1250.h"
#include "files/vypis_slozky.h"

namespace vokin {

std::string TextSCestami(const Text& text, const std::vector<std::filesystem::path>& cesty, const Text& dodatek) {
  std::string vysledek = DoUtf8(text);
  for (const std::filesystem::path& cesta : cesty) vysledek += "\n" + ZobrazeniCesty(cesta);
  if (!dodatek.empty()) vysledek += "\n" + DoUtf8(dodatek);
  return vysledek;
}

Odpoved Hostitel::ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                                 const std::vector<std::filesystem::path>& cesty, const Text& dodatek) {
  // Back to Text through ZUtf8, so in this default the paths do pass through the code page.
  return Zprava(druh, tlacitka, ZUtf8(TextSCestami(text, cesty, dodatek)));
}

}  // namespace vokin
