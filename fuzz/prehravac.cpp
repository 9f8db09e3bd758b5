// Replays the fuzz target without libFuzzer: every seed as it is, then a fixed
// number of deterministic mutations of each (bytes flipped, inserted, deleted,
// lines duplicated). Runs as a ctest test, also under the sanitizers.
//
//   vokin_fuzz_soubory SEED... [-n MUTATIONS]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Zkus(const std::string& vstup) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(vstup.data()), vstup.size());
}

std::string Zmutuj(std::string s, std::mt19937& nahoda) {
  const int zmen = 1 + static_cast<int>(nahoda() % 4);
  for (int k = 0; k < zmen; ++k) {
    const size_t misto = s.empty() ? 0 : nahoda() % (s.size() + 1);
    switch (nahoda() % 5) {
      case 0:
        if (misto < s.size()) s[misto] = static_cast<char>(nahoda());
        break;
      case 1: s.insert(misto, 1, "0123456789 z\r\n-\xFE\xFF"[nahoda() % 17]); break;
      case 2:
        if (misto < s.size()) s.erase(misto, 1 + nahoda() % 8);
        break;
      case 3: s.insert(misto, s.substr(misto, nahoda() % 40)); break;
      default: s.resize(misto); break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  int mutaci = 2000;
  std::vector<std::string> semena;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc) {
      mutaci = std::atoi(argv[++i]);
      continue;
    }
    std::ifstream f(argv[i], std::ios::binary);
    if (!f) {
      std::fprintf(stderr, "nelze otevřít %s\n", argv[i]);
      return 2;
    }
    semena.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  std::mt19937 nahoda(1998);
  long pokusu = 0;
  for (const std::string& semeno : semena) {
    Zkus(semeno);
    ++pokusu;
    for (int k = 0; k < mutaci; ++k, ++pokusu) Zkus(Zmutuj(semeno, nahoda));
  }
  std::printf("%ld inputs replayed\n", pokusu);
  return 0;
}
