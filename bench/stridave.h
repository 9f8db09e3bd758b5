#pragma once
// A ratio of two things measured side by side: tries alternate between them,
// so both see the same machine, and each side keeps its best try. Every
// ratio of docs/performance.md's "core's costs" is taken this way.
#include <algorithm>
#include <chrono>
#include <ctime>

namespace vokin::bench {

// The thread's own processor time: on a shared machine the wall clock also
// counts the time others ran.
struct HodinyVlakna {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<HodinyVlakna>;
  static constexpr bool is_steady = false;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
  }
};

// Seconds one call took.
template <typename Co>
double Trvani(Co&& co) {
  const auto zacatek = HodinyVlakna::now();
  co();
  return std::chrono::duration<double>(HodinyVlakna::now() - zacatek).count();
}

struct Dvojice {
  double citatel = 1e30;    // seconds, the best try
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
