/*
 * Vokin ties together the memory, the city, the drawing, the editor, the robot, the executor and
 * the dispatcher. The controls in ridici_ and the history are state these parts share. Changes
 * that must not happen during a run either go through MimoBeh or check Bezi first and return
 * false. Before acting, most methods leave the history view with DoPritomnosti. After changing the
 * controls they refresh the overlay and call RidiciZmeneny.
 */
#include "vokin.h"

#include <algorithm>
#include <climits>

#include "cp1250.h"

namespace vokin {

namespace {

const char* const OtazkaNaZtratu = "POZOR! Všechny neuložené změny budou ztraceny. Pokračovat?";

}  // namespace

// The components are passed to one another by reference. All of them except robot_ reach the
// outside only through hlidany_, which is built from vnejsi, the controls and the action limit.
Vokin::Vokin(Hostitel& vnejsi, VolbyVokina volby)
    : volby_(volby),
      hlidany_(vnejsi, ridici_, volby.limitAkci),
      pamet_(hlidany_),
      kresleni_(mesto_, ridici_, hlidany_),
      uprava_(mesto_, kresleni_, ridici_, historie_, hlidany_),
      fixace_(uprava_, hlidany_),
      robot_(uprava_),
      vykonavac_(mesto_, robot_, kresleni_, ridici_, pamet_, historie_, hlidany_),
      dispecer_(ridici_, robot_, pamet_, vykonavac_, hlidany_) {
  kresleni_.NastavKresleni(volby.kreslit);
  vykonavac_.NastavNejkratsiZamrznuti(volby.nejkratsiZamrznuti);
}

void Vokin::Start() {
  // Start is ignored during a run.
  if (Bezi()) return;
  std::error_code chyba;
  // The error code keeps a failing current_path from throwing; PocatecniAdresar is then left
  // empty.
  dokument_.PocatecniAdresar = std::filesystem::current_path(chyba);
  dokument_.JmenoProjektu = "Prog1";
  dokument_.JmenoMesta = "Mesto1";
  uprava_.Start();
  // false: a fresh start has nothing to lose, so no question is asked.
  VytvorNovyProjekt(false);
}

bool Vokin::ZpracujRadek(const Text& radek) {
  return MimoBeh([&] {
    // Stop is cleared first so that a stop left from an earlier run does not end this one at once.
    ridici_.Stop = false;
    // A run cut short left its line highlighted until now.
    hlidany_.ZvyrazniRadek(-1);
    dispecer_.ZpracujRadek(radek);
  });
}

void Vokin::Zastav() {
  // Leaves the history view first, so the stop acts on the present city and shows it.
  DoPritomnosti();
  ridici_.Zastav();
  ObnovPrekryti();
  RidiciZmeneny();
}

void Vokin::NastavPauzu(bool zapnout) {
  ridici_.Pauza = zapnout;
  if (!zapnout) {
    // Releasing the pause also cancels a pending single step.
    ridici_.Krok = false;
    DoPritomnosti();
  }
  // The pause shows the line whose action the city shows.
  if (zapnout && Bezi()) hlidany_.ZvyrazniRadek(vykonavac_.RadekAkce());
  ObnovPrekryti();
  RidiciZmeneny();
}

void Vokin::NastavNejrychlejsi(bool zapnout) {
  ridici_.PrepniNejrychlejsi(zapnout);
  RidiciZmeneny();
}

void Vokin::NastavRychlost(int rychlost) {
  // Out-of-range speeds are clamped: 0 becomes 1, and 250 becomes 100.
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
  DoPritomnosti();
  if (Bezi()) return false;
  // Asked only when something would really be lost.
  if (dotazovat && !MuzeSkoncit()) return false;
  // An unfinished definition would otherwise go on at the end of the new memory.
  dispecer_.UkonciUceni();
  // The memory is reset before ZapamatujProjekt, so the remembered state is the empty project and
  // NeulozenaPrace compares against it.
  pamet_.NovyProjekt();
  dokument_.JmenoProjektu = "Prog1";
  dokument_.ZapamatujProjekt(pamet_);
  // Its result is not needed because Bezi was already checked above.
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

bool Vokin::ObnovitMesto() {
  DoPritomnosti();
  return !Bezi() && fixace_.ObnovitMesto();
}

bool Vokin::Krok() {
  // A step works only on a paused run: it sets Krok and lifts Pauza, leaving the run to take the
  // step.
  if (!Bezi() || !ridici_.Pauza) return false;
  DoPritomnosti();
  ridici_.Krok = true;
  ridici_.Pauza = false;
  return true;
}

bool Vokin::PosunVHistorii(long o) {
  // Only a run that stands still can be looked back at.
  if (Bezi() && !ridici_.Pauza) return false;
  // Once memory changed its lines are no longer those the history names.
  if (!historie_.Nahrava() && historie_.GeneracePameti() != pamet_.Generace()) historie_.Zahod();
  // Steps run from Nejstarsi up to Celkem, which stands for the present.
  const long konec = historie_.Celkem();
  if (konec == 0) {
    DoPritomnosti();
    return false;
  }
  const long zacatek = historie_.Nejstarsi();
  const auto zobrazeny = pohledZpet_.Zobrazeny();
  // The move starts from the step on show, or from the present when none is shown.
  const long od = zobrazeny ? zobrazeny->krok : konec;
  long cil = od;
  // LONG_MIN and LONG_MAX jump to the ends, and the inner clamp keeps od + o from overflowing.
  // With steps 3..10, showing 8 and o = -20: 8 + (-10) = -2, clamped to 3.
  if (o == LONG_MIN)
    cil = zacatek;
  else if (o == LONG_MAX)
    cil = konec;
  else
    cil = std::clamp(od + std::clamp(o, -konec, konec), zacatek, konec);
  // The present is already the end.
  if (!zobrazeny && cil == konec) return true;
  // Going to konec while already viewing keeps the view open at that step; only DoPritomnosti
  // hides it.
  pohledZpet_.Ukaz(cil, mesto_);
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

// The history picture while one is on show, the live drawing otherwise.
const Platno& Vokin::ZobrazenyObraz() const {
  return pohledZpet_.Zobrazeny() ? pohledZpet_.Obraz() : kresleni_.Obraz();
}

void Vokin::ObnovPrekryti() {
  // static: converted from UTF-8 once, on first use.
  static const Text pauza = ZUtf8("pauza – F8: další krok");
  // The history caption takes precedence. The pause banner also stays up while a single step runs,
  // because Krok replaces Pauza for that step.
  if (pohledZpet_.Zobrazeny())
    hlidany_.Prekryj(pohledZpet_.Titulek(), pohledZpet_.Radek());
  else if (Bezi() && (ridici_.Pauza || ridici_.Krok))
    hlidany_.Prekryj(pauza, std::nullopt);
  else
    hlidany_.Prekryj(std::nullopt, std::nullopt);
}

// The teaching state is passed along, so an unfinished definition can count as a change.
bool Vokin::NeulozenaPrace() const { return dokument_.Zmeneno(pamet_, mesto_, dispecer_.Uci()); }

bool Vokin::MuzeSkoncit() {
  if (!NeulozenaPrace()) return true;
  // Only an explicit Ano lets the caller go on; any other answer keeps the work.
  return hlidany_.Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8(OtazkaNaZtratu)) == Odpoved::Ano;
}

}  // namespace vokin
