#pragma once
// The thread's own processor time: on a shared machine the wall clock also
// counts the time others ran.
#include <chrono>
#include <ctime>

namespace vokin::bench {

struct ProcesorovyCas {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<ProcesorovyCas>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
  }
};

}  // namespace vokin::bench
