#include "vokin.h"

#include "cp1250.h"

namespace vokin {

Vokin::Vokin(Hostitel& h)
    : hostitel(h),
      pamet(h),
      kresleni(mesto, ridici, h),
      robot(mesto, kresleni, ridici, h),
      vykonavac(mesto, robot, kresleni, ridici, pamet, h),
      dispecer(mesto, robot, pamet, vykonavac, h) {}

void Vokin::Start() {
  mesto.SirkaMesta = 10;
  mesto.VyskaMesta = 10;
  mesto.X = 1;
  mesto.Y = mesto.VyskaMesta;
  mesto.Smer = Vychod;
  kresleni.PripravMesto();
  kresleni.NakresliMesto();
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

void Vokin::VytvorNoveMesto() {
  mesto.Vyprazdni();
  mesto.PostavDomu();
  kresleni.NakresliMesto();
}

}  // namespace vokin
