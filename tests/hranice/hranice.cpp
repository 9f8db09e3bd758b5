// The core's boundary, kept by the compiler: this file builds only as long as
// it uses what Vokin offers. Built three times by ctest (tests/CMakeLists.txt):
//   HRANICE_povoleno  the offered calls only: builds (the file itself is sound)
//   HRANICE_pamet     the program memory replaced behind the core's back: must not
//   HRANICE_ridici    the run's stop pressed by writing the run controls: must not
#include "falesny_hostitel.h"
#include "vokin.h"

int main() {
  vokin::testy::FalesnyHostitel hostitel;
  vokin::Vokin v(hostitel);
  v.Start();
#if defined(HRANICE_povoleno)
  v.PrevezmiProjekt({{"KROK"}, {}, v.Mesto()});
  v.Zastav();
  return v.Pamet().Seznam().size() == 1 && v.Ridici().Stop ? 0 : 1;
#elif defined(HRANICE_pamet)
  v.pamet.Nahrad({"KROK"}, {});
  return 0;
#elif defined(HRANICE_ridici)
  v.ridici.Stop = true;
  return 0;
#else
#error "one of HRANICE_povoleno, HRANICE_pamet, HRANICE_ridici"
#endif
}
