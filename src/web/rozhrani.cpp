// What the page calls: one Vokin with the browser's host. Calls that may wait
// for the pupil (a line, a menu command, a load) are called by the page with
// ccall's async option.
#include <emscripten.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "cp1250.h"
#include "files/projekt_soubor.h"
#include "hostitel_webu.h"
#include "language/psany_radek.h"
#include "priprava_ulohy.h"
#include "slovnik.h"
#include "tasks/otevreni_sbirky.h"
#include "vokin.h"

namespace {

using namespace vokin;

struct Stranka {
  web::HostitelWebu hostitel;
  Vokin v{hostitel};
  std::string vystup;  // what the last call handed out, kept until the next
  std::optional<NalezenaSbirka> sbirka;

  Stranka();
};

Stranka& S() {
  static Stranka stranka;
  return stranka;
}

const char* Vydej(std::string text) {
  S().vystup = std::move(text);
  return S().vystup.c_str();
}

std::string Radky(const std::vector<Text>& radky) {
  std::string s;
  for (const Text& r : radky) s += DoUtf8(r) + "\n";
  return s;
}

// The numbers the page sends (stranka.js names them).
// The collection read last holds task i.
bool Ma(int i) { return S().sbirka && i >= 0 && static_cast<size_t>(i) < S().sbirka->ulohy.size(); }

enum class Prikaz { NovyProjekt, NoveMesto, ZnicitZdi, ZnicitZnacky, Fixovat, Obnovit };
// The palette's edits are the core's UpravaPalety, in its order.

void Uprav(Vokin& v, int co, int kolik) {
  if (co < 0 || co > static_cast<int>(UpravaPalety::Znacky)) return;
  v.UpravPaletou(static_cast<UpravaPalety>(co), kolik);
}

Stranka::Stranka() {
  hostitel.Sleduj(v.Ridici());
  hostitel.PriUprave([this](int co, int kolik) { Uprav(v, co, kolik); });
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vokin_start() { S().v.Start(); }

// The typed-line gate, then the command line's Enter: 0, or the refusal's reason (1..3).
EMSCRIPTEN_KEEPALIVE int vokin_radek(const char* utf8) {
  const PsanyRadek psany = PripravPsanyRadek(utf8);
  if (psany.vada != VadaRadku::Zadna) return static_cast<int>(psany.vada);
  S().v.ZpracujRadek(psany.radek);
  return 0;
}

// What the command line shows while typing: the gate's capitals, or the text
// as it is where the gate refuses it (refused at Enter).
EMSCRIPTEN_KEEPALIVE const char* vokin_velkymi(const char* utf8) {
  const PsanyRadek psany = PripravPsanyRadek(utf8);
  return Vydej(psany.vada == VadaRadku::Zadna ? DoUtf8(psany.radek) : std::string(utf8));
}

EMSCRIPTEN_KEEPALIVE const char* vokin_popis_vady(int vada) {
  return Vydej(std::string(PopisVady(static_cast<VadaRadku>(vada))));
}

// The condition dialog's choices, in its order, one a line.
EMSCRIPTEN_KEEPALIVE const char* vokin_podminky() {
  std::string s;
  for (const Podminka& p : Podminky) s += std::string(p.text) + "\n";
  return Vydej(s);
}

EMSCRIPTEN_KEEPALIVE const char* vokin_pamet() { return Vydej(Radky(S().v.Pamet().Radky())); }
EMSCRIPTEN_KEEPALIVE const char* vokin_seznam() { return Vydej(Radky(S().v.Pamet().Seznam())); }

// 1 a run, 2 teaching, 4 unsaved work, 8 paused, 16 the fastest mode.
EMSCRIPTEN_KEEPALIVE int vokin_stav() {
  const Vokin& v = S().v;
  return (v.Bezi() ? 1 : 0) | (v.Uci() ? 2 : 0) | (v.NeulozenaPrace() ? 4 : 0) | (v.Ridici().Pauza ? 8 : 0) |
         (v.Ridici().Nejrychlejsi ? 16 : 0);
}

EMSCRIPTEN_KEEPALIVE const Barva* vokin_obraz() { return S().v.ZobrazenyObraz().Data(); }
EMSCRIPTEN_KEEPALIVE int vokin_sirka() { return S().v.ZobrazenyObraz().Sirka(); }
EMSCRIPTEN_KEEPALIVE int vokin_vyska() { return S().v.ZobrazenyObraz().Vyska(); }

EMSCRIPTEN_KEEPALIVE void vokin_stop() { S().v.Zastav(); }
EMSCRIPTEN_KEEPALIVE void vokin_pauza(int zapnout) { S().v.NastavPauzu(zapnout != 0); }
// F8: one more action of a paused run; false when no run is paused.
EMSCRIPTEN_KEEPALIVE int vokin_krok() { return S().v.Krok(); }
// The way back: the shown step moved by o; INT_MIN / INT_MAX go to the start / end of the kept history.
EMSCRIPTEN_KEEPALIVE int vokin_historie(int o) {
  const long posun = o == INT_MIN ? LONG_MIN : o == INT_MAX ? LONG_MAX : o;
  return S().v.PosunVHistorii(posun);
}
EMSCRIPTEN_KEEPALIVE void vokin_pritomnost() { S().v.DoPritomnosti(); }
// The past step shown as "krok celkem", or empty while the present is shown.
EMSCRIPTEN_KEEPALIVE const char* vokin_minulost() {
  const auto krok = S().v.ZobrazenaMinulost();
  return Vydej(krok ? std::to_string(krok->krok) + " " + std::to_string(krok->celkem) : std::string());
}

EMSCRIPTEN_KEEPALIVE void vokin_nejrychlejsi(int zapnout) { S().v.NastavNejrychlejsi(zapnout != 0); }
EMSCRIPTEN_KEEPALIVE void vokin_rychlost(int rychlost) { S().v.NastavRychlost(rychlost); }
EMSCRIPTEN_KEEPALIVE int vokin_rychlost_ted() { return S().v.Ridici().Rychlost; }

// Město's and Projekt's commands; false when refused or answered no.
EMSCRIPTEN_KEEPALIVE int vokin_prikaz(int prikaz) {
  Vokin& v = S().v;
  switch (static_cast<Prikaz>(prikaz)) {
    case Prikaz::NovyProjekt: return v.VytvorNovyProjekt();
    case Prikaz::NoveMesto: return v.VytvorNoveMesto();
    case Prikaz::ZnicitZdi: return v.ZnicitZdiVeMeste();
    case Prikaz::ZnicitZnacky: return v.ZnicitZnackyVeMeste();
    case Prikaz::Fixovat: return v.ZafixovatMesto();
    case Prikaz::Obnovit: return v.ObnovitMesto();
  }
  return 0;
}

// The palette's buttons and keys outside a run (a box they raise waits);
// during one the page queues them for the run's next turn.
EMSCRIPTEN_KEEPALIVE void vokin_paleta(int co, int kolik) { Uprav(S().v, co, kolik); }

// The bytes of a save (marked as saved), or null during a run; the length by vokin_delka.
EMSCRIPTEN_KEEPALIVE const char* vokin_uloz(int projekt) {
  const auto bajty = projekt ? S().v.UlozProjektDoBajtu() : S().v.UlozMestoDoBajtu();
  if (!bajty) return nullptr;
  return Vydej(*bajty);
}
EMSCRIPTEN_KEEPALIVE int vokin_delka() { return static_cast<int>(S().vystup.size()); }

// The work as a project file without counting it as saved: what the browser keeps.
EMSCRIPTEN_KEEPALIVE const char* vokin_zaloha() {
  const Vokin& v = S().v;
  return Vydej(TextProjektu(v.Pamet().Seznam(), v.Pamet().Radky(), v.Mesto()));
}

EMSCRIPTEN_KEEPALIVE int vokin_nacti(int projekt, const char* data, int delka) {
  const std::string_view bajty(data, static_cast<size_t>(delka));
  return projekt ? S().v.NactiProjektZBajtu(bajty) : S().v.NactiMestoZBajtu(bajty);
}

// The task collection bundled with the page (its files embedded under /data):
// read by the core as the desktop reads it. The number of tasks.
EMSCRIPTEN_KEEPALIVE int vokin_sbirka() {
  S().sbirka = OtevriSbirku({"/data"}, S().hostitel);
  return S().sbirka ? static_cast<int>(S().sbirka->ulohy.size()) : 0;
}

// A task: its title, then "1"/"0" twice (a city, a sample solution to load), then its description.
EMSCRIPTEN_KEEPALIVE const char* vokin_uloha(int i) {
  if (!Ma(i)) return Vydej({});
  const Uloha& u = S().sbirka->ulohy[static_cast<size_t>(i)];
  std::string s =
      DoUtf8(u.nazev) + "\n" + (u.souborMesta.empty() ? "0" : "1") + (u.souborReseni.empty() ? "0" : "1") + "\n";
  return Vydej(s + Radky(u.zadani));
}

// A new project from the task, as the collection dialog's button: 0 cancelled, 1 done, 2 broken off.
EMSCRIPTEN_KEEPALIVE int vokin_priprav(int i, int mesto, int reseni) {
  if (!Ma(i)) return 0;
  const Uloha& u = S().sbirka->ulohy[static_cast<size_t>(i)];
  return static_cast<int>(PripravUlohu(S().v, u, S().sbirka->slozka, {mesto != 0, reseni != 0}));
}

}  // extern "C"
