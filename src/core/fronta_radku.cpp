#include "fronta_radku.h"

#include <vector>

#include "vokin.h"

namespace vokin {

namespace {

// The lines of text and, last, what follows the last line end.
std::vector<std::string_view> Rozdel(std::string_view text) {
  std::vector<std::string_view> casti;
  for (size_t konec = text.find('\n'); konec != std::string_view::npos; konec = text.find('\n')) {
    std::string_view radek = text.substr(0, konec);
    if (!radek.empty() && radek.back() == '\r') radek.remove_suffix(1);
    casti.push_back(radek);
    text.remove_prefix(konec + 1);
  }
  casti.push_back(text);
  return casti;
}

}  // namespace

Vlozeni FrontaRadku::Pridej(std::string_view utf8) {
  const std::vector<std::string_view> casti = Rozdel(utf8);
  std::vector<Text> nove;
  for (size_t i = 0; i < casti.size(); ++i) {
    const PsanyRadek psany = PripravPsanyRadek(casti[i]);
    if (psany.vada != VadaRadku::Zadna) return {{}, i + 1, psany.vada};
    if (i + 1 < casti.size() && !psany.radek.empty()) nove.push_back(psany.radek);
  }
  radky_.insert(radky_.end(), nove.begin(), nove.end());
  return {std::string(casti.back()), 0, VadaRadku::Zadna};
}

Napsano FrontaRadku::Napis(Vokin& vokin, const std::function<void(const Text&)>& napsany) {
  // Lines added while a line is being typed join the loop already running.
  if (pise_) return {};
  pise_ = true;
  Napsano vysledek;
  while (!radky_.empty()) {
    const Text radek = radky_.front();
    radky_.pop_front();
    if (napsany) napsany(radek);
    const long chyb = vokin.PocetChyb();
    // A stop pressed before this line belongs to no run of it: the core
    // clears it as the line begins.
    vokin.ZpracujRadek(radek);
    if (vokin.Ridici().Stop) {
      vysledek.konec = KonecPsani::Stop;
      break;
    }
    if (vokin.PocetChyb() != chyb) {
      vysledek.konec = KonecPsani::Chyba;
      if (!radky_.empty()) vysledek.prvniNenapsany = radky_.front();
      break;
    }
  }
  radky_.clear();
  pise_ = false;
  return vysledek;
}

}  // namespace vokin
