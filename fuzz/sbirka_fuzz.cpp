// Fuzz target: any bytes as the task collection. A damaged one leaves the
// task list as it was; every file name a read one gives converts to a path
// (without looking at the disk: a harness touches no files).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cp1250.h"
#include "files/nazvy.h"
#include "ohraniceny_hostitel.h"
#include "tasks/sbirka.h"

using namespace vokin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bajty(reinterpret_cast<const char*>(data), size);

  std::vector<Uloha> ulohy(1);
  ulohy[0].nazev = "PREDTIM";
  if (CtiSbirku(bajty, ulohy)) {
    fuzz::Over(ulohy.size() == 1 && ulohy[0].nazev == "PREDTIM");
    return 0;
  }
  for (const Uloha& uloha : ulohy) {
    NativniCesta(DoUtf8(uloha.souborMesta));
    NativniCesta(DoUtf8(uloha.souborReseni));
  }
  return 0;
}
