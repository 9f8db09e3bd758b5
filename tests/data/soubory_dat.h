#pragma once
// The shipped data as the tests read it: whole files, lines of a CR LF file,
// and a Vokin whose runs cannot hang a test.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/falesny_hostitel.h"
#include "vokin.h"

namespace vokin::testy {

inline const std::filesystem::path SlozkaDat = VOKIN_DATA;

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

// Presses stop once a run has performed a million actions, so a solution that
// never ends fails its test instead of hanging it.
class HlidanyHostitel : public FalesnyHostitel {
 public:
  void Prodleva() override {
    if (++prodlev > 1'000'000 && ridici) ridici->Zastav();
  }
  RidiciPrvky* ridici = nullptr;
};

struct HlidanyVokin {
  HlidanyVokin() {
    hostitel.ridici = &v.ridici;
    v.kresleni.NastavKresleni(false);
    v.Start();
  }
  HlidanyHostitel hostitel;
  Vokin v{hostitel};
};

}  // namespace vokin::testy
