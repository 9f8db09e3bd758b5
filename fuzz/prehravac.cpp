// Replays a fuzz target without libFuzzer: every seed as it is, then a fixed
// number of deterministic mutations of each (bytes flipped, inserted, deleted,
// lines duplicated). Runs as a ctest test, also under the sanitizers. A folder
// stands for every file in it (a corpus, the shipped data).
//
//   vokin_fuzz_TARGET SEED-OR-FOLDER... [-n MUTATIONS]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

bool PridejSemeno(const std::filesystem::path& cesta, std::vector<std::string>& semena) {
  std::ifstream f(cesta, std::ios::binary);
  if (!f) return false;
  semena.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

// The files of a folder in name order, so every run replays the same inputs.
bool PridejSemena(const std::filesystem::path& cesta, std::vector<std::string>& semena) {
  std::error_code chyba;
  if (!std::filesystem::is_directory(cesta, chyba)) return PridejSemeno(cesta, semena);
  std::vector<std::filesystem::path> soubory;
  for (const auto& polozka : std::filesystem::directory_iterator(cesta, chyba))
    if (polozka.is_regular_file()) soubory.push_back(polozka.path());
  std::sort(soubory.begin(), soubory.end());
  for (const auto& soubor : soubory)
    if (!PridejSemeno(soubor, semena)) return false;
  return !chyba;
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
    if (!PridejSemena(argv[i], semena)) {
      std::fprintf(stderr, "nelze otevřít %s\n", argv[i]);
      return 2;
    }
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
