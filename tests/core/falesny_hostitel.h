/*
 * Stands in for the program's host in tests. Each message goes through Zaznamenej, which stores
 * its kind, buttons and UTF-8 text in zpravy and answers from odpovedAno. The other callbacks only
 * raise a counter or store what they were given. A test sets odpovedAno, pocet, podminka and
 * priProdleve before it drives the program, then reads the counters and records afterwards.
 * Through priProdleve a test can act from inside a run, since Prodleve calls it.
 */
#pragma once
// A host for tests: records every message and answers questions and dialogs
// from what the test set beforehand.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cp1250.h"
#include "hostitel.h"

namespace vokin::testy {

// One entry of zpravy; entries stay in the order the messages arrived.
struct ZaznamZpravy {
  DruhZpravy druh;
  Tlacitka tlacitka;
  std::string text;  // UTF-8, for readable assertions
};

class FalesnyHostitel : public Hostitel {
 public:
  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override {
    return Zaznamenej(druh, tlacitka, DoUtf8(text));
  }
  // Paths recorded as the system spells them, as the real hosts show them.
  Odpoved ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                         const std::vector<std::filesystem::path>& cesty, const Text& dodatek) override {
    // The paths and the addendum become part of the one recorded text, so Texty and zpravy include
    // them.
    return Zaznamenej(druh, tlacitka, TextSCestami(text, cesty, dodatek));
  }
  Odpoved Zaznamenej(DruhZpravy druh, Tlacitka tlacitka, std::string textUtf8) {
    zpravy.push_back({druh, tlacitka, std::move(textUtf8)});
    // Any other set of buttons gets Ano or Ne, chosen by odpovedAno.
    if (tlacitka == Tlacitka::Ok) return Odpoved::Ok;
    return odpovedAno ? Odpoved::Ano : Odpoved::Ne;
  }
  int PocetOpakovani() override {
    // Counts each time the repeat-count dialog is asked for; the answer is always pocet.
    ++dialoguPoctu;
    return pocet;
  }
  Text UrceniPodminky(const Text& popisek) override {
    // Keeps the prompt for assertions and answers with podminka, converted from UTF-8 to the
    // program's Text.
    popisky.push_back(DoUtf8(popisek));
    return ZUtf8(podminka);
  }
  void Prodleva() override {
    ++prodlev;
    // The hook runs after the counter is raised, so inside it prodlev already includes this call;
    // by default it is empty and nothing runs.
    if (priProdleve) priProdleve();
  }
  void Udrzuj() override { ++udrzovani; }
  void PripravBeh() override { ++pripravBehu; }
  void UkonciBeh() override { ++ukonceniBehu; }
  void NastavTitulek(const Text& titulek) override { this->titulek = DoUtf8(titulek); }
  void PrekresliPlatno() override { ++prekresleni; }
  void RozmerMestaZmenen() override { ++zmenRozmeru; }
  void PametZmenena() override { ++zmenPameti; }
  void SeznamZmenen() override { ++zmenSeznamu; }
  void RezimZmenen() override { ++zmenRezimu; }
  void RidiciZmeneny() override { ++zmenRidicich; }
  void UkazDialogSouboru(RezimDialogu rezim, const std::string& jmeno) override {
    dialogy.emplace_back(rezim, jmeno);
  }

  // Texts of the messages so far, UTF-8.
  std::vector<std::string> Texty() const {
    std::vector<std::string> t;
    for (const auto& z : zpravy) t.push_back(z.text);
    return t;
  }

  // Answers the test may set before acting; by default every question gets yes, a count of 1 and
  // the condition JE ZED.
  bool odpovedAno = true;
  int pocet = 1;
  std::string podminka = "JE ZED";
  std::function<void()> priProdleve;

  // What the host received, for the test to read afterwards; every counter starts at zero.
  std::vector<ZaznamZpravy> zpravy;
  std::vector<std::string> popisky;
  std::string titulek;
  int dialoguPoctu = 0;
  long prodlev = 0;
  long udrzovani = 0;
  int pripravBehu = 0;
  int ukonceniBehu = 0;
  long prekresleni = 0;
  int zmenRozmeru = 0;
  int zmenPameti = 0;
  int zmenSeznamu = 0;
  int zmenRezimu = 0;
  int zmenRidicich = 0;
  std::vector<std::pair<RezimDialogu, std::string>> dialogy;
};

}  // namespace vokin::testy
