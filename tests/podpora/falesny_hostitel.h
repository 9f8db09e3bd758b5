#pragma once
// The one fake host of the tests, the benchmarks and the fuzz targets: every
// call is counted, messages, captions and dialogs are recorded, questions and
// dialogs are answered from what was set beforehand, and every call has an
// optional hook. A hook runs after the call was counted and recorded and
// before it answers, so it may act in the middle of a run (press stop, edit
// the city, change the memory) or set the answer.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cp1250.h"
#include "hostitel.h"

namespace vokin::testy {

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
    return Zaznamenej(druh, tlacitka, TextSCestami(text, cesty, dodatek));
  }
  int PocetOpakovani() override {
    ++dialoguPoctu;
    if (priPoctu) priPoctu();
    return pocet;
  }
  Text UrceniPodminky(const Text& popisek) override {
    popisky.push_back(DoUtf8(popisek));
    if (priPodmince) priPodmince();
    return ZUtf8(podminka);
  }
  void Prodleva() override {
    ++prodlev;
    if (priProdleve) priProdleve();
  }
  void Udrzuj() override {
    ++udrzovani;
    if (priUdrzbe) priUdrzbe();
  }
  void PripravBeh() override {
    ++pripravBehu;
    if (priPripraveBehu) priPripraveBehu();
  }
  void UkonciBeh() override {
    ++ukonceniBehu;
    if (priUkonceniBehu) priUkonceniBehu();
  }
  void NastavTitulek(const Text& novy) override {
    ++titulku;
    titulek = DoUtf8(novy);
    if (priTitulku) priTitulku();
  }
  void ZvyrazniRadek(int32_t radek) override {
    zvyraznenyRadek = radek;
    if (priZvyrazneni) priZvyrazneni();
  }
  void PrekresliPlatno() override {
    ++prekresleni;
    if (priPrekresleni) priPrekresleni();
  }
  void RozmerMestaZmenen() override {
    ++zmenRozmeru;
    if (priZmeneRozmeru) priZmeneRozmeru();
  }
  void PametZmenena() override {
    ++zmenPameti;
    if (priZmenePameti) priZmenePameti();
  }
  void SeznamZmenen() override {
    ++zmenSeznamu;
    if (priZmeneSeznamu) priZmeneSeznamu();
  }
  void RezimZmenen() override {
    ++zmenRezimu;
    if (priZmeneRezimu) priZmeneRezimu();
  }
  void RidiciZmeneny() override {
    ++zmenRidicich;
    if (priZmeneRidicich) priZmeneRidicich();
  }
  void UkazDialogSouboru(RezimDialogu rezim, const std::string& jmeno) override {
    dialogy.emplace_back(rezim, jmeno);
    if (priDialogu) priDialogu();
  }

  // Texts of the messages so far, UTF-8.
  std::vector<std::string> Texty() const {
    std::vector<std::string> t;
    for (const auto& z : zpravy) t.push_back(z.text);
    return t;
  }

  // The answers.
  bool odpovedAno = true;
  int pocet = 1;
  std::string podminka = "JE ZED";

  // The hooks, one for each call (the message's is given what was recorded).
  std::function<void(const ZaznamZpravy&)> priZprave;
  std::function<void()> priPoctu, priPodmince, priProdleve, priUdrzbe, priPripraveBehu, priUkonceniBehu,
      priTitulku, priPrekresleni, priZmeneRozmeru, priZmenePameti, priZmeneSeznamu, priZmeneRezimu,
      priZmeneRidicich, priDialogu, priZvyrazneni;

  // What was asked and shown, and the counts of the calls.
  std::vector<ZaznamZpravy> zpravy;
  std::vector<std::string> popisky;
  std::string titulek;
  int32_t zvyraznenyRadek = -1;
  std::vector<std::pair<RezimDialogu, std::string>> dialogy;
  int dialoguPoctu = 0;
  long prodlev = 0;
  long udrzovani = 0;
  int pripravBehu = 0;
  int ukonceniBehu = 0;
  int titulku = 0;
  long prekresleni = 0;
  int zmenRozmeru = 0;
  int zmenPameti = 0;
  int zmenSeznamu = 0;
  int zmenRezimu = 0;
  int zmenRidicich = 0;

 private:
  Odpoved Zaznamenej(DruhZpravy druh, Tlacitka tlacitka, std::string textUtf8) {
    zpravy.push_back({druh, tlacitka, std::move(textUtf8)});
    if (priZprave) priZprave(zpravy.back());
    if (tlacitka == Tlacitka::Ok) return Odpoved::Ok;
    return odpovedAno ? Odpoved::Ano : Odpoved::Ne;
  }
};

}  // namespace vokin::testy
