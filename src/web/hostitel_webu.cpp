#include "hostitel_webu.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "cp1250.h"

// The page (stranka.js) answers these; each returns a promise where the core waits.
// clang-format off
EM_ASYNC_JS(int, stranka_zprava, (int druh, int anoNe, const char* text), {
  return await Module.stranka.zprava(druh, anoNe !== 0, UTF8ToString(text));
});
EM_ASYNC_JS(int, stranka_pocet, (), { return await Module.stranka.pocet(); });
EM_ASYNC_JS(char*, stranka_podminka, (const char* popisek), {
  const text = await Module.stranka.podminka(UTF8ToString(popisek));
  const delka = lengthBytesUTF8(text) + 1;
  const misto = _malloc(delka);
  stringToUTF8(text, misto, delka);
  return misto;
});
EM_ASYNC_JS(void, stranka_cekej, (int ms), { await Module.stranka.cekej(ms); });
EM_JS(void, stranka_zmena, (const char* co), { Module.stranka.zmena(UTF8ToString(co)); });
EM_JS(void, stranka_titulek, (const char* text), { Module.stranka.titulek(UTF8ToString(text)); });
EM_JS(int, stranka_uprava, (), { return Module.stranka.uprava(); });
EM_JS(void, stranka_radek, (int radek), { Module.stranka.radek(radek); });
// clang-format on

namespace vokin::web {

namespace {
// A run of actions lets the browser draw and handle clicks at least this
// often: half the 20 ms, the rest is for the turn's own frame and tasks.
constexpr auto Tah = std::chrono::milliseconds(10);
}  // namespace

Odpoved HostitelWebu::Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) {
  const int odpoved =
      stranka_zprava(static_cast<int>(druh), tlacitka == Tlacitka::AnoNe ? 1 : 0, DoUtf8(text).c_str());
  if (tlacitka == Tlacitka::Ok) return Odpoved::Ok;
  return odpoved != 0 ? Odpoved::Ano : Odpoved::Ne;
}

int HostitelWebu::PocetOpakovani() { return stranka_pocet(); }

Text HostitelWebu::UrceniPodminky(const Text& popisek) {
  char* text = stranka_podminka(DoUtf8(popisek).c_str());
  Text podminka = ZUtf8(text);
  std::free(text);
  return podminka;
}

void HostitelWebu::Cekej(int ms) {
  stranka_cekej(ms);
  posledniTah_ = Hodiny::now();
  // Each queued edit as the page numbered it: what times 16 plus how many.
  for (int uprava = stranka_uprava(); uprava >= 0 && uprava_; uprava = stranka_uprava())
    uprava_(uprava / 16, uprava % 16);
}

void HostitelWebu::Prodleva() {
  if (!ridici_) return;
  // The pause pressed, or taken again after one step: the page's buttons follow.
  if (ridici_->Pauza) stranka_zmena("beh");
  DrzPauzu();
  const int interval = ridici_->IntervalProdlevy();
  if (interval <= 0) {
    if (Hodiny::now() - posledniTah_ >= Tah) Cekej(0);
    return;
  }
  // Counted from the previous wait's end while the run keeps pace, as on the desktop.
  const auto ted = Hodiny::now();
  const auto krok = std::chrono::milliseconds(interval);
  const auto termin = ted - konecCekani_ <= krok ? konecCekani_ + krok : ted + krok;
  const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(termin - ted).count();
  Cekej(static_cast<int>(zbyva > 0 ? zbyva : 0));
  konecCekani_ = termin;
}

// The core comes here only after its own interval of lines without actions.
void HostitelWebu::Udrzuj() {
  Cekej(0);
  DrzPauzu();
}

void HostitelWebu::DrzPauzu() {
  while (ridici_ && ridici_->Pauza && !ridici_->Stop) {
    Cekej(20);
    konecCekani_ = {};  // after a pause the pace starts afresh
  }
}

void HostitelWebu::PripravBeh() { stranka_zmena("beh"); }
void HostitelWebu::UkonciBeh() { stranka_zmena("beh"); }
void HostitelWebu::NastavTitulek(const Text& titulek) { stranka_titulek(DoUtf8(titulek).c_str()); }
void HostitelWebu::ZvyrazniRadek(int32_t radek) { stranka_radek(radek); }
void HostitelWebu::PrekresliPlatno() { stranka_zmena("mesto"); }
void HostitelWebu::PametZmenena() { stranka_zmena("pamet"); }

}  // namespace vokin::web
