#include "vykonavac.h"

#include <chrono>
#include <optional>
#include <string_view>

#include "hlaseni.h"
#include "selhani.h"

namespace vokin {

namespace {

constexpr std::string_view Preplneno = "Kritická chyba: Zásobník je přeplněn!";

// The clock is read only this often, so lines without actions stay cheap.
constexpr int32_t RadkuMeziMerenimCasu = 64;
// Half the 20 ms within which the windows must be let to answer: the rest is
// for the turn itself (a frame of the browser, the pending events).
constexpr auto IntervalUdrzby = std::chrono::milliseconds(10);

}  // namespace

// One run: the current line, the steps that may take it and the ways of
// moving through memory. Lives only inside ProvedPrikaz.
class Vykonavac::Beh {
 public:
  Beh(Vykonavac& v, int32_t hlavicka)
      : v_(v), aktualni_(hlavicka), posledniUdrzba_(std::chrono::steady_clock::now()) {
    Obnov();
  }

  void Spust();
  // The line the run ended on (a jump may have moved on from it), and
  // whether it ended as frozen.
  int32_t Radek() const { return zpracovany_; }
  bool Zamrzly() const { return zamrzly_; }

 private:
  bool Existuje(int32_t i) const { return i >= 0 && i < pocet_; }
  // The windows may change memory whenever they answer: it is then worked
  // out anew, and the run reads what is there now.
  void Obnov() {
    if (radky_ && v_.pripravena_.Aktualni(v_.pamet_)) return;
    v_.pripravena_.Aktualizuj(v_.pamet_);
    radky_ = v_.pripravena_.Data();
    pocet_ = v_.pripravena_.Pocet();
  }

  // The four built-ins follow one another in DruhRadku.
  static bool JeAkce(DruhRadku druh) { return druh >= DruhRadku::Krok && druh <= DruhRadku::Zvedni; }
  // A line that is no built-in action. Returns false when the run must end
  // (ran off memory, a stack is full); provedeno when a step took the line.
  bool ZpracujRadek(const PripravenyRadek& radek, bool& provedeno);
  // One pass over an action line, with the KONEC after it. False when the
  // run ends. Most passes are this one: it and what it calls are inlined
  // into the loop, so a pass makes no call but the action and the pacing.
  [[gnu::always_inline]] inline bool ProvedAkciAKonec(DruhRadku druh);
  [[gnu::always_inline]] inline void ProvedAkci(DruhRadku druh);
  inline void Vestavena(DruhRadku druh);
  // The action as a watched run takes it: recorded for the way back, its
  // line shown, one step out of a pause.
  void ProvedSledovanouAkci(DruhRadku druh);
  // An action followed by a KONEC: the KONEC taken in the same pass. Nothing
  // between the two reaches the windows or can stop the run, so it is counted
  // and timed as a line of its own pass would be. False when the run ends.
  [[gnu::always_inline]] inline bool SpojenyKonec();
  bool PreskocNa(int32_t cil);
  // What is none of the twelve conditions is false.
  bool Plati(const Podminka* p) const { return p != nullptr && v_.mesto_.Priznak(p->smysl) == p->plati; }
  inline bool ProvedKonec(const PripravenyRadek& radek);
  bool ProvedOpakuj(const PripravenyRadek& radek);
  bool VolejPrikaz(const PripravenyRadek& radek);
  void Preplneni();
  // Inline: it runs after every line, and mostly only counts. An action's
  // Prodleva need not give the windows a turn (the fastest mode, the browser
  // between its turns), so the clock runs on across actions: a loop of an
  // action and a long stretch without one still comes to Udrzuj in time.
  void UdrzujOkna(bool akce) {
    if (akce) {
      odMereni_ = 0;
      return;
    }
    if (++odMereni_ < RadkuMeziMerenimCasu) return;
    odMereni_ = 0;
    UdrzujPodleCasu();
  }
  void UdrzujPodleCasu();
  // The line limit is reached: frozen, once it has also lasted long enough.
  bool Zamrzl();

  Vykonavac& v_;
  const PripravenyRadek* radky_ = nullptr;
  int32_t pocet_ = 0;
  int32_t aktualni_;
  int32_t zpracovany_ = -1;
  int32_t bezAkce_ = 0;
  int32_t odMereni_ = 0;
  bool zamrzly_ = false;
  std::chrono::steady_clock::time_point posledniUdrzba_;
  std::optional<std::chrono::steady_clock::time_point> zamrzloOd_;
};

void Vykonavac::Beh::Spust() {
  for (;;) {
    ++aktualni_;
    ++v_.pocetKroku_;
    zpracovany_ = aktualni_;
    if (!Existuje(aktualni_)) return;
    const PripravenyRadek& radek = radky_[aktualni_];
    if (JeAkce(radek.druh)) {
      if (!ProvedAkciAKonec(radek.druh)) return;
      continue;
    }
    bool provedeno = false;
    if (!ZpracujRadek(radek, provedeno)) return;
    UdrzujOkna(false);
    if (v_.VrcholZasobniku == -1 || !provedeno || v_.ridici_.Chyba || v_.ridici_.Stop) return;
    if (++bezAkce_ >= LimitRadkuBezAkce && Zamrzl()) {
      zamrzly_ = true;
      OhlasChybu(v_.hostitel_, hlaseni::Zamrzl);
      return;
    }
  }
}

bool Vykonavac::Beh::ProvedAkciAKonec(DruhRadku druh) {
  ProvedAkci(druh);
  UdrzujOkna(true);
  // Only a definition's closing line empties the call stack, so an action
  // leaves it as it was.
  if (v_.ridici_.Chyba || v_.ridici_.Stop) return false;
  bezAkce_ = 0;
  zamrzloOd_.reset();
  return SpojenyKonec();
}

bool Vykonavac::Beh::ZpracujRadek(const PripravenyRadek& radek, bool& provedeno) {
  switch (radek.druh) {
    case DruhRadku::KonecDefinice:
      // The closing line of a definition: back to the caller, or the run's end.
      provedeno = true;
      if (v_.VrcholZasobniku == 0) {
        v_.VrcholZasobniku = -1;
      } else {
        aktualni_ = v_.Zasobnik[static_cast<size_t>(v_.VrcholZasobniku)];
        --v_.VrcholZasobniku;
      }
      return true;
    default:
      if (v_.ridici_.Chyba) return true;
      switch (radek.druh) {
        case DruhRadku::Dokud:
        case DruhRadku::Kdyz: provedeno = true; return Plati(radek.podminka) || PreskocNa(radek.skok);
        case DruhRadku::Opakuj: provedeno = true; return ProvedOpakuj(radek);
        case DruhRadku::KonecJinak: provedeno = true; return PreskocNa(radek.skok);
        case DruhRadku::Konec: provedeno = true; return ProvedKonec(radek);
        case DruhRadku::Volani: provedeno = true; return VolejPrikaz(radek);
        default: return true;
      }
  }
}

void Vykonavac::Beh::ProvedAkci(DruhRadku druh) {
  const RidiciPrvky& ridici = v_.ridici_;
  v_.radekAkce_ = aktualni_;
  // A run nobody watches at full speed (vokin-run, the fastest runs) skips
  // what only a watched one needs, tested at once.
  if (v_.historie_.Nahrava() || ridici.Krok || ridici.Pauza || ridici.Rychlost < 100) {
    ProvedSledovanouAkci(druh);
  } else {
    Vestavena(druh);
    if (ridici.Chyba && v_.historie_.Nahrava()) v_.historie_.ZrusPosledni();
  }
  v_.hostitel_.Prodleva();
  Obnov();
}

void Vykonavac::Beh::Vestavena(DruhRadku druh) {
  switch (druh) {
    case DruhRadku::Krok: v_.robot_.Krok(); break;
    case DruhRadku::VlevoVbok: v_.robot_.VlevoVbok(); break;
    case DruhRadku::Poloz: v_.robot_.Poloz(); break;
    default: v_.robot_.Zvedni(); break;
  }
}

void Vykonavac::Beh::ProvedSledovanouAkci(DruhRadku druh) {
  RidiciPrvky& ridici = v_.ridici_;
  if (v_.historie_.Nahrava()) v_.historie_.Zaznamenej(v_.mesto_, aktualni_);
  // One step out of a pause always draws the robot, also in the fastest mode.
  const bool krok = ridici.Krok;
  if (krok) {
    ridici.Krok = false;
    v_.kresleni_.KresliVokinaVzdy(true);
  }
  // At full speed the line is not shown: it would cost more than the action.
  if (krok || ridici.Pauza || ridici.Rychlost < 100) v_.hostitel_.ZvyrazniRadek(aktualni_);
  Vestavena(druh);
  // A critical error changed nothing: the way back ends at the action before it.
  if (v_.ridici_.Chyba && v_.historie_.Nahrava()) v_.historie_.ZrusPosledni();
  if (krok) {
    v_.kresleni_.KresliVokinaVzdy(false);
    ridici.Pauza = true;
  }
}

bool Vykonavac::Beh::SpojenyKonec() {
  if (!Existuje(aktualni_ + 1) || radky_[aktualni_ + 1].druh != DruhRadku::Konec) return true;
  ++aktualni_;
  ++v_.pocetKroku_;
  if (!ProvedKonec(radky_[aktualni_])) return false;
  UdrzujOkna(false);
  ++bezAkce_;
  return true;
}

// To the next line with the current line's indentation: the end of its part.
bool Vykonavac::Beh::PreskocNa(int32_t cil) {
  if (cil < 0) return false;
  aktualni_ = cil;
  return true;
}

bool Vykonavac::Beh::ProvedOpakuj(const PripravenyRadek& radek) {
  if (v_.VrcholOpakovani >= VelikostZasobnikuOpakovani) {
    Preplneni();
    return false;
  }
  ++v_.VrcholOpakovani;
  v_.ZasobnikOpakovani[static_cast<size_t>(v_.VrcholOpakovani)] = {aktualni_, radek.pocet - 1};
  return true;
}

bool Vykonavac::Beh::ProvedKonec(const PripravenyRadek& radek) {
  // Kept on purpose: the opener is the nearest earlier line with the same
  // indentation, whatever it says; a KONEC whose opener is no DOKUD and no
  // OPAKUJ (or an OPAKUJ with no repeat open, from a damaged file) goes on.
  if (radek.skok < 0) return false;
  if (radek.otviraci == Otviraci::Dokud) {
    aktualni_ = radek.skok - 1;
  } else if (radek.otviraci == Otviraci::Opakuj && v_.VrcholOpakovani > 0) {
    Opakovani& vrchol = v_.ZasobnikOpakovani[static_cast<size_t>(v_.VrcholOpakovani)];
    // Kept on purpose: a count of 0 (only a damaged file holds one) leaves
    // Zbyva below 0 and repeats once, as a count of 1 does.
    if (vrchol.Zbyva <= 0) {
      --v_.VrcholOpakovani;
    } else {
      --vrchol.Zbyva;
      aktualni_ = vrchol.RadekOpakuj;
    }
  }
  return true;
}

bool Vykonavac::Beh::VolejPrikaz(const PripravenyRadek& radek) {
  if (v_.VrcholZasobniku >= VelikostZasobniku) {
    Preplneni();
    return false;
  }
  ++v_.VrcholZasobniku;
  v_.Zasobnik[static_cast<size_t>(v_.VrcholZasobniku)] = aktualni_;
  aktualni_ = radek.skok;
  return true;
}

void Vykonavac::Beh::Preplneni() {
  v_.ridici_.Chyba = true;
  OhlasChybu(v_.hostitel_, Preplneno);
}

// Prodleva paces the actions; lines without actions give the windows a turn
// at least every IntervalUdrzby.
void Vykonavac::Beh::UdrzujPodleCasu() {
  if (std::chrono::steady_clock::now() - posledniUdrzba_ < IntervalUdrzby) return;
  v_.hostitel_.Udrzuj();
  Obnov();
  posledniUdrzba_ = std::chrono::steady_clock::now();
}

bool Vykonavac::Beh::Zamrzl() {
  if (v_.nejkratsiZamrznuti_.count() <= 0) return true;
  const auto ted = std::chrono::steady_clock::now();
  if (!zamrzloOd_) zamrzloOd_ = ted;
  return ted - *zamrzloOd_ >= v_.nejkratsiZamrznuti_;
}

Vykonavac::Vykonavac(const Mesto& mesto, Robot& robot, KresleniMesta& kresleni, RidiciPrvky& ridici, Pamet& pamet,
                     HistorieBehu& historie, HlidanyHostitel& hostitel)
    : mesto_(mesto),
      robot_(robot),
      kresleni_(kresleni),
      ridici_(ridici),
      pamet_(pamet),
      historie_(historie),
      hostitel_(hostitel) {}

void Vykonavac::ProvedPrikaz(const Text& jmeno) {
  // Never a run inside a run: it would reset the running one's stacks.
  if (bezi_) return;
  ridici_.Stop = false;
  // Running before the host is told, so the windows derive the run state.
  bezi_ = true;
  hostitel_.PripravBeh();
  hostitel_.ZvyrazniRadek(-1);
  // Only a run someone watches is kept for the way back.
  if (kresleni_.Kresli())
    historie_.Zacni();
  else
    historie_.Zahod();
  pocetKroku_ = 0;
  radekAkce_ = -1;
  ridici_.Chyba = false;
  VrcholZasobniku = 0;
  VrcholOpakovani = 0;

  pripravena_.Aktualizuj(pamet_);
  Beh beh(*this, pamet_.NajdiHlavicku(jmeno));
  beh.Spust();
  // A run cut short keeps its last line shown until the next typed line.
  const bool preruseno = ridici_.Chyba || ridici_.Stop || beh.Zamrzly();
  hostitel_.ZvyrazniRadek(preruseno ? beh.Radek() : -1);
  if (historie_.Nahrava()) historie_.Ukonci(pamet_.Generace());

  ridici_.Krok = false;
  ridici_.PoBehu();
  kresleni_.ZobrazVokina();
  kresleni_.Prekresli();
  bezi_ = false;
  hostitel_.UkonciBeh();
}

}  // namespace vokin
