#include "vokin.h"

#include "cp1250.h"

namespace vokin {

namespace {

const char* const OtazkaNaZtratu = "POZOR! Všechny neuložené změny budou ztraceny. Pokračovat?";

}  // namespace

Vokin::Vokin(Hostitel& vnejsi)
    : hlidany_(vnejsi),
      hostitel(hlidany_),
      pamet(hlidany_),
      kresleni(mesto, ridici, hlidany_),
      uprava(mesto, kresleni, ridici, hlidany_),
      fixace(uprava, hlidany_),
      robot(uprava),
      vykonavac(mesto, robot, kresleni, ridici, pamet, hlidany_),
      dispecer(mesto, robot, pamet, vykonavac, hlidany_) {}

void Vokin::Start() {
  std::error_code chyba;
  dokument.PocatecniAdresar = std::filesystem::current_path(chyba);
  dokument.JmenoProjektu = "Prog1";
  dokument.JmenoMesta = "Mesto1";
  uprava.Start();
  dokument.Dotazovat = false;
  VytvorNovyProjekt();
  dokument.Dotazovat = true;
}

bool Vokin::VytvorNovyProjekt(bool dotazovat) {
  if (Bezi()) return false;
  // Asked only when something would really be lost.
  if (dotazovat && !MuzeSkoncit()) return false;
  // An unfinished definition would otherwise go on at the end of the new memory.
  dispecer.UkonciUceni();
  pamet.NovyProjekt();
  dokument.JmenoProjektu = "Prog1";
  dokument.ZapamatujProjekt(pamet);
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
  return MimoBeh([this] {
    uprava.NoveMesto();
    dokument.ZapamatujMesto(mesto);
  });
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

bool Vokin::NeulozenaPrace() const { return dokument.Zmeneno(pamet, mesto, dispecer.Uci()); }

bool Vokin::MuzeSkoncit() {
  if (!NeulozenaPrace()) return true;
  return hostitel.Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8(OtazkaNaZtratu)) == Odpoved::Ano;
}

}  // namespace vokin
