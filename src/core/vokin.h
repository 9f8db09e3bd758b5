#pragma once
// Vokin without windows: the city, the language and the files wired together.
// The application and the terminal tool each own one and give it their host.
#include <filesystem>

#include "city/fixace.h"
#include "city/kresleni.h"
#include "city/mesto.h"
#include "city/ridici_prvky.h"
#include "city/robot.h"
#include "city/uprava.h"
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
  // Refused (false) during a run, as the other entry points that change the
  // city; the palette's keyboard edits go to uprava directly and may edit
  // during a run.
  bool VytvorNoveMesto();
  bool ZnicitZdiVeMeste();
  bool ZnicitZnackyVeMeste();
  bool ZafixovatMesto();
  bool ObnovitMesto();
  bool Bezi() const { return vykonavac.Bezi(); }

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
  UpravaMesta uprava;
  FixaceMesta fixace;
  Robot robot;
  Vykonavac vykonavac;
  Dispecer dispecer;
 private:
  // The action, unless a run is in progress (false then).
  template <typename Akce>
  bool MimoBeh(Akce akce);
};

}  // namespace vokin
