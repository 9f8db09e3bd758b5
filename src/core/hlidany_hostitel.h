#pragma once
// The host as the core's parts see it: every call goes on to the real host.
// On the way the error boxes are counted, so a line typed from a queue can
// tell whether it was answered by one, and the built-in actions of a run, so
// a run can be stopped at an action limit (vokin-run's --max-actions, the
// class check): every action of a run passes the pacing call. While Vokin
// shows something else than the present (a past step, the pause), the
// caption and the running line the parts send are kept for when the present
// is shown again. Final, so that the executor's pacing call after every
// action reaches the real host with one virtual call, not two.
#include <cstdint>
#include <optional>

#include "city/ridici_prvky.h"
#include "hostitel.h"

namespace vokin {

class HlidanyHostitel final : public Hostitel {
 public:
  // limitAkci 0: no limit.
  HlidanyHostitel(Hostitel& hostitel, RidiciPrvky& ridici, int64_t limitAkci)
      : h_(hostitel), ridici_(ridici), limitAkci_(limitAkci) {}

  // Error boxes shown since the core was made.
  long PocetChyb() const { return chyb_; }
  // The last run was stopped by the action limit.
  bool Preruseno() const { return preruseno_; }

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
  void Prodleva() override {
    // The action over the limit is done: the state reached is the state after it.
    if (limitAkci_ > 0 && ++akci_ > limitAkci_) {
      preruseno_ = true;
      ridici_.Zastav();
      h_.RidiciZmeneny();
    }
    h_.Prodleva();
  }
  void Udrzuj() override { h_.Udrzuj(); }
  void PripravBeh() override {
    akci_ = 0;
    preruseno_ = false;
    h_.PripravBeh();
  }
  void UkonciBeh() override {
    // A run's end shows the present's caption and line.
    Prekryj(std::nullopt, std::nullopt);
    h_.UkonciBeh();
  }
  void NastavTitulek(const Text& titulek) override {
    titulek_ = titulek;
    if (!jinyTitulek_) h_.NastavTitulek(titulek);
  }
  void ZvyrazniRadek(int32_t radek) override {
    radek_ = radek;
    if (!jinyRadek_) h_.ZvyrazniRadek(radek);
  }
  // Shows this caption and line instead of the parts' (nullopt: the parts'
  // own, the newest they sent).
  void Prekryj(const std::optional<Text>& titulek, std::optional<int32_t> radek) {
    if (titulek != jinyTitulek_) {
      jinyTitulek_ = titulek;
      h_.NastavTitulek(titulek ? *titulek : titulek_);
    }
    if (radek != jinyRadek_) {
      jinyRadek_ = radek;
      h_.ZvyrazniRadek(radek ? *radek : radek_);
    }
  }
  void PrekresliPlatno() override { h_.PrekresliPlatno(); }
  void RozmerMestaZmenen() override { h_.RozmerMestaZmenen(); }
  void PametZmenena() override { h_.PametZmenena(); }
  void SeznamZmenen() override { h_.SeznamZmenen(); }
  void RezimZmenen() override { h_.RezimZmenen(); }
  void RidiciZmeneny() override { h_.RidiciZmeneny(); }
  void UkazDialogSouboru(RezimDialogu rezim, const std::string& jmeno) override {
    h_.UkazDialogSouboru(rezim, jmeno);
  }

 private:
  Hostitel& h_;
  RidiciPrvky& ridici_;
  int64_t limitAkci_;
  int64_t akci_ = 0;
  bool preruseno_ = false;
  long chyb_ = 0;
  Text titulek_;
  int32_t radek_ = -1;
  std::optional<Text> jinyTitulek_;
  std::optional<int32_t> jinyRadek_;
};

}  // namespace vokin
