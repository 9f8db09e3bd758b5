#pragma once
// The host as the core's parts see it: every call goes on to the real host,
// and the error boxes are counted, so a line typed from a queue can tell
// whether it was answered by one.
#include "hostitel.h"

namespace vokin {

class HlidanyHostitel : public Hostitel {
 public:
  explicit HlidanyHostitel(Hostitel& hostitel) : h_(hostitel) {}

  // Error boxes shown since the core was made.
  long PocetChyb() const { return chyb_; }

  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override {
    if (druh == DruhZpravy::Chyba) ++chyb_;
    return h_.Zprava(druh, tlacitka, text);
  }
  Odpoved ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                         const std::vector<std::filesystem::path>& cesty, const Text& dodatek) override {
    if (druh == DruhZpravy::Chyba) ++chyb_;
    return h_.ZpravaSCestami(druh, tlacitka, text, cesty, dodatek);
  }
  int PocetOpakovani() override { return h_.PocetOpakovani(); }
  Text UrceniPodminky(const Text& popisek) override { return h_.UrceniPodminky(popisek); }
  void Prodleva() override { h_.Prodleva(); }
  void Udrzuj() override { h_.Udrzuj(); }
  void PripravBeh() override { h_.PripravBeh(); }
  void UkonciBeh() override { h_.UkonciBeh(); }
  void NastavTitulek(const Text& titulek) override { h_.NastavTitulek(titulek); }
  void PrekresliPlatno() override { h_.PrekresliPlatno(); }
  void RozmerMestaZmenen() override { h_.RozmerMestaZmenen(); }
  void PametZmenena() override { h_.PametZmenena(); }
  void SeznamZmenen() override { h_.SeznamZmenen(); }
  void RezimZmenen() override { h_.RezimZmenen(); }
  void UkazDialogSouboru(RezimDialogu rezim, const std::string& jmeno) override {
    h_.UkazDialogSouboru(rezim, jmeno);
  }

 private:
  Hostitel& h_;
  long chyb_ = 0;
};

}  // namespace vokin
