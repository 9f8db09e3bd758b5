#include "vokin.h"

#include <algorithm>

#include "cp1250.h"

namespace vokin {

namespace {

const char* const OtazkaNaZtratu = "POZOR! Všechny neuložené změny budou ztraceny. Pokračovat?";

}  // namespace

Vokin::Vokin(Hostitel& vnejsi, VolbyVokina volby)
    : volby_(volby),
      hlidany_(vnejsi, ridici_, volby.limitAkci),
      pamet_(hlidany_),
      kresleni_(mesto_, ridici_, hlidany_),
      uprava_(mesto_, kresleni_, ridici_, hlidany_),
      fixace_(uprava_, hlidany_),
      robot_(uprava_),
      vykonavac_(mesto_, robot_, kresleni_, ridici_, pamet_, hlidany_),
      dispecer_(ridici_, robot_, pamet_, vykonavac_, hlidany_) {
  kresleni_.NastavKresleni(volby.kreslit);
  vykonavac_.NastavNejkratsiZamrznuti(volby.nejkratsiZamrznuti);
}

void Vokin::Start() {
  if (Bezi()) return;
  std::error_code chyba;
  dokument_.PocatecniAdresar = std::filesystem::current_path(chyba);
  dokument_.JmenoProjektu = "Prog1";
  dokument_.JmenoMesta = "Mesto1";
  uprava_.Start();
  VytvorNovyProjekt(false);
}

bool Vokin::ZpracujRadek(const Text& radek) {
  return MimoBeh([&] {
    ridici_.Stop = false;
    dispecer_.ZpracujRadek(radek);
  });
}

void Vokin::Zastav() {
  ridici_.Zastav();
  RidiciZmeneny();
}

void Vokin::NastavPauzu(bool zapnout) {
  ridici_.Pauza = zapnout;
  RidiciZmeneny();
}

void Vokin::NastavNejrychlejsi(bool zapnout) {
  ridici_.PrepniNejrychlejsi(zapnout);
  RidiciZmeneny();
}

void Vokin::NastavRychlost(int rychlost) {
  ridici_.Rychlost = std::clamp(rychlost, 1, 100);
  RidiciZmeneny();
}

void Vokin::UpravPaletou(UpravaPalety co, int kolik) {
  switch (co) {
    case UpravaPalety::PolozZnacku: uprava_.PolozZnacku(); break;
    case UpravaPalety::ZvedniZnacku: uprava_.ZvedniZnacku(); break;
    case UpravaPalety::DevetZnacek: uprava_.DevetZnacek(); break;
    case UpravaPalety::PrepniZed: uprava_.ManipulaceSeZdi(); break;
    case UpravaPalety::Posun: uprava_.PosunoutVokina(kolik); break;
    case UpravaPalety::Znacky: uprava_.PolozZnacky(kolik); break;
  }
}

bool Vokin::VytvorNovyProjekt(bool dotazovat) {
  if (Bezi()) return false;
  // Asked only when something would really be lost.
  if (dotazovat && !MuzeSkoncit()) return false;
  // An unfinished definition would otherwise go on at the end of the new memory.
  dispecer_.UkonciUceni();
  pamet_.NovyProjekt();
  dokument_.JmenoProjektu = "Prog1";
  dokument_.ZapamatujProjekt(pamet_);
  VytvorNoveMesto();
  return true;
}

bool Vokin::VytvorNoveMesto() {
  return MimoBeh([this] {
    uprava_.NoveMesto();
    dokument_.ZapamatujMesto(mesto_);
  });
}

bool Vokin::ZnicitZdiVeMeste() {
  return MimoBeh([this] { uprava_.ZnicitZdi(); });
}

bool Vokin::ZnicitZnackyVeMeste() {
  return MimoBeh([this] { uprava_.ZnicitZnacky(); });
}

bool Vokin::ZafixovatMesto() {
  return MimoBeh([this] { fixace_.ZafixovatMesto(); });
}

bool Vokin::ObnovitMesto() { return !Bezi() && fixace_.ObnovitMesto(); }

bool Vokin::NeulozenaPrace() const { return dokument_.Zmeneno(pamet_, mesto_, dispecer_.Uci()); }

bool Vokin::MuzeSkoncit() {
  if (!NeulozenaPrace()) return true;
  return hlidany_.Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8(OtazkaNaZtratu)) == Odpoved::Ano;
}

}  // namespace vokin
