#pragma once
// Vokin without windows: the city, the language and the files wired together.
// The application and the terminal tool each own one and give it their host.
#include <filesystem>

#include "city/kresleni.h"
#include "city/mesto.h"
#include "city/ridici_prvky.h"
#include "city/robot.h"
#include "hostitel.h"
#include "language/dispecer.h"
#include "language/pamet.h"
#include "language/vykonavac.h"

namespace vokin {

class Vokin {
 public:
  explicit Vokin(Hostitel& hostitel);

  // The start-up state: a 10 x 10 empty city, robot home heading east, image
  // prepared and drawn, immediate mode, a new project without a question.
  void Start();

  // With dotazovat the pupil is asked first; false when the answer was no.
  bool VytvorNovyProjekt(bool dotazovat);
  void VytvorNoveMesto();

  // Each shows its own error box and returns false when nothing changed.
  bool UlozMesto(const std::filesystem::path& cesta);
  bool NactiMesto(const std::filesystem::path& cesta);
  bool UlozProjekt(const std::filesystem::path& cesta);
  bool NactiProjekt(const std::filesystem::path& cesta);

  void ZpracujRadek(const Text& radek) { dispecer.ZpracujRadek(radek); }

  Hostitel& hostitel;
  Mesto mesto;
  RidiciPrvky ridici;
  Pamet pamet;
  KresleniMesta kresleni;
  Robot robot;
  Vykonavac vykonavac;
  Dispecer dispecer;
};

}  // namespace vokin
