#include "vokin.h"

#include "cp1250.h"

namespace vokin {

Vokin::Vokin(Hostitel& h)
    : hostitel(h),
      pamet(h),
      kresleni(mesto, ridici, h),
      uprava(mesto, kresleni, ridici, h),
      fixace(uprava, h),
      robot(uprava),
      vykonavac(mesto, robot, kresleni, ridici, pamet, h),
      dispecer(mesto, robot, pamet, vykonavac, h) {}

void Vokin::Start() {
  uprava.Start();
  VytvorNovyProjekt(false);
}

bool Vokin::VytvorNovyProjekt(bool dotazovat) {
  if (dotazovat &&
      hostitel.Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe,
                      ZUtf8("POZOR! Všechny neuložené změny budou ztraceny. Pokračovat?")) !=
          Odpoved::Ano) {
    return false;
  }
  // An unfinished definition would otherwise go on at the end of the new memory.
  dispecer.UkonciUceni();
  pamet.NovyProjekt();
  VytvorNoveMesto();
  return true;
}

template <typename Akce>
bool Vokin::MimoBeh(Akce akce) {
  if (Bezi()) return false;
  akce();
  return true;
}

bool Vokin::VytvorNoveMesto() {
  return MimoBeh([this] { uprava.NoveMesto(); });
}

bool Vokin::ZnicitZdiVeMeste() {
  return MimoBeh([this] { uprava.ZnicitZdi(); });
}

bool Vokin::ZnicitZnackyVeMeste() {
  return MimoBeh([this] { uprava.ZnicitZnacky(); });
}

bool Vokin::ZafixovatMesto() {
  return MimoBeh([this] { fixace.ZafixovatMesto(); });
}

bool Vokin::ObnovitMesto() { return !Bezi() && fixace.ObnovitMesto(); }

}  // namespace vokin
