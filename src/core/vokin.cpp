#include "vokin.h"

#include <algorithm>
#include <climits>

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
      uprava(mesto, kresleni, ridici, historie, hlidany_),
      fixace(uprava, hlidany_),
      robot(uprava),
      vykonavac(mesto, robot, kresleni, ridici, pamet, historie, hlidany_),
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
  DoPritomnosti();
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
  DoPritomnosti();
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

bool Vokin::ObnovitMesto() {
  DoPritomnosti();
  return !Bezi() && fixace.ObnovitMesto();
}

void Vokin::ZpracujRadek(const Text& radek) {
  DoPritomnosti();
  if (!Bezi()) hlidany_.ZvyrazniRadek(-1);
  dispecer.ZpracujRadek(radek);
}

void Vokin::NastavPauzu(bool dole) {
  ridici.Pauza = dole;
  if (!dole) {
    ridici.Krok = false;
    DoPritomnosti();
  }
  // The pause shows the line whose action the city shows.
  if (dole && Bezi()) hlidany_.ZvyrazniRadek(vykonavac.RadekAkce());
  ObnovPrekryti();
}

void Vokin::Zastav() {
  DoPritomnosti();
  ridici.Zastav();
  ObnovPrekryti();
}

bool Vokin::Krok() {
  if (!Bezi() || !ridici.Pauza) return false;
  DoPritomnosti();
  ridici.Krok = true;
  ridici.Pauza = false;
  return true;
}

bool Vokin::PosunVHistorii(long o) {
  // Only a run that stands still can be looked back at.
  if (Bezi() && !ridici.Pauza) return false;
  // Once memory changed its lines are no longer those the history names.
  if (!historie.Nahrava() && historie.GeneracePameti() != pamet.Generace()) historie.Zahod();
  const long konec = historie.Celkem();
  if (konec == 0) {
    DoPritomnosti();
    return false;
  }
  const long zacatek = historie.Nejstarsi();
  const auto zobrazeny = pohledZpet_.Zobrazeny();
  const long od = zobrazeny ? zobrazeny->krok : konec;
  long cil = od;
  if (o == LONG_MIN)
    cil = zacatek;
  else if (o == LONG_MAX)
    cil = konec;
  else
    cil = std::clamp(od + std::clamp(o, -konec, konec), zacatek, konec);
  // The present is already the end.
  if (!zobrazeny && cil == konec) return true;
  pohledZpet_.Ukaz(cil, mesto);
  ObnovPrekryti();
  hlidany_.PrekresliPlatno();
  return true;
}

void Vokin::DoPritomnosti() {
  if (!pohledZpet_.Zobrazeny()) return;
  pohledZpet_.Skryj();
  ObnovPrekryti();
  hlidany_.PrekresliPlatno();
}

const Platno& Vokin::ZobrazenyObraz() const {
  return pohledZpet_.Zobrazeny() ? pohledZpet_.Obraz() : kresleni.Obraz();
}

void Vokin::ObnovPrekryti() {
  static const Text pauza = ZUtf8("pauza – F8: další krok");
  if (pohledZpet_.Zobrazeny())
    hlidany_.Prekryj(pohledZpet_.Titulek(), pohledZpet_.Radek());
  else if (Bezi() && (ridici.Pauza || ridici.Krok))
    hlidany_.Prekryj(pauza, std::nullopt);
  else
    hlidany_.Prekryj(std::nullopt, std::nullopt);
}

bool Vokin::NeulozenaPrace() const { return dokument.Zmeneno(pamet, mesto, dispecer.Uci()); }

bool Vokin::MuzeSkoncit() {
  if (!NeulozenaPrace()) return true;
  return hostitel.Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8(OtazkaNaZtratu)) == Odpoved::Ano;
}

}  // namespace vokin
