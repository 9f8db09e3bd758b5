#pragma once
// A ratio of two things measured side by side: tries alternate between them,
// so both see the same machine, and each side keeps its best try. Every
// ratio of docs/performance.md's "core's costs" is taken this way.
#include <algorithm>
#include <chrono>

#include "procesorovy_cas.h"

namespace vokin::bench {

// Seconds one call took.
template <typename Co>
double Trvani(Co&& co) {
  const auto zacatek = ProcesorovyCas::now();
  co();
  return std::chrono::duration<double>(ProcesorovyCas::now() - zacatek).count();
}

struct Dvojice {
  double citatel = 1e30;  // seconds, the best try
  double jmenovatel = 1e30;
  double Pomer() const { return citatel / jmenovatel; }
};

// kolik tries of each, alternated: the numerator's first, then the denominator's.
template <typename Citatel, typename Jmenovatel>
Dvojice Stridave(int kolik, Citatel&& citatel, Jmenovatel&& jmenovatel) {
  Dvojice d;
  for (int i = 0; i < kolik; ++i) {
    d.citatel = std::min(d.citatel, Trvani(citatel));
    d.jmenovatel = std::min(d.jmenovatel, Trvani(jmenovatel));
  }
  return d;
}

}  // namespace vokin::bench
