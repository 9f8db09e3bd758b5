#pragma once
// The built-ins by name: a line that names KROK, VLEVO VBOK, POLOZ or ZVEDNI
// becomes that action of the city.
#include <string_view>

#include "uprava.h"

namespace vokin {

class Robot {
 public:
  explicit Robot(UpravaMesta& uprava) : uprava_(uprava) {}
  Robot(const Robot&) = delete;
  Robot& operator=(const Robot&) = delete;

  // The built-in the line names, compared exactly; false, and nothing done,
  // for any other line.
  bool ProvedVestaveny(std::string_view radek);

  void Krok() { uprava_.Krok(); }
  void VlevoVbok() { uprava_.VlevoVbok(); }
  void Poloz() { uprava_.Poloz(); }
  void Zvedni() { uprava_.Zvedni(); }

 private:
  UpravaMesta& uprava_;
};

}  // namespace vokin
