#pragma once
// The shipped data as the tests read it: whole files, lines of a CR LF file,
// and a Vokin whose runs cannot hang a test.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "falesny_hostitel.h"
#include "vokin.h"

namespace vokin::testy {

inline const std::filesystem::path SlozkaDat = VOKIN_DATA;
inline const std::filesystem::path SlozkaUcebnice = SlozkaDat / "doc";

inline std::string CelySoubor(const std::filesystem::path& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The lines of a file whose every line ends with CR LF; false (and the lines
// read so far) when a line end is anything else.
inline bool RadkyCrLf(const std::string& obsah, std::vector<std::string>& radky) {
  size_t zacatek = 0;
  while (zacatek < obsah.size()) {
    const size_t lf = obsah.find('\n', zacatek);
    if (lf == std::string::npos || lf == zacatek || obsah[lf - 1] != '\r') return false;
    radky.push_back(obsah.substr(zacatek, lf - 1 - zacatek));
    zacatek = lf + 1;
  }
  return true;
}

// A run is stopped once it has performed a million actions, so a solution
// that never ends fails its test instead of hanging it.
struct HlidanyVokin {
  HlidanyVokin() { v.Start(); }
  FalesnyHostitel hostitel;
  Vokin v{hostitel, {.kreslit = false, .limitAkci = 1'000'000}};
};

// An example program of a page: <pre class="program" data-...> (or another
// class), its attributes and the lines a pupil types.
struct Priklad {
  std::map<std::string, std::string> data;  // the data-* attributes
  std::vector<std::string> radky;           // the lines as the pupil types them
};

inline std::string BezEntit(std::string text) {
  for (const auto& [entita, znak] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (size_t i; (i = text.find(entita)) != std::string::npos;)
      text.replace(i, std::string(entita).size(), znak);
  }
  return text;
}

inline std::vector<Priklad> PrikladyUcebnice(const std::string& html, const std::string& trida = "program") {
  std::vector<Priklad> priklady;
  const std::regex pre("<pre class=\"" + trida + R"("([^>]*)>([\s\S]*?)</pre>)");
  const std::regex atribut(R"re(data-(\w+)="([^"]*)")re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), pre); it != std::sregex_iterator(); ++it) {
    Priklad p;
    const std::string atributy = (*it)[1];
    for (auto a = std::sregex_iterator(atributy.begin(), atributy.end(), atribut); a != std::sregex_iterator();
         ++a)
      p.data[(*a)[1]] = BezEntit((*a)[2]);
    std::istringstream telo(BezEntit((*it)[2]));
    for (std::string radek; std::getline(telo, radek);)
      if (radek.find_first_not_of(' ') != std::string::npos) p.radky.push_back(radek);
    priklady.push_back(p);
  }
  return priklady;
}

}  // namespace vokin::testy
