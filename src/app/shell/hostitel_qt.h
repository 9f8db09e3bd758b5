#pragma once
// The core's host in the application: message boxes, the two dialogs, pacing,
// the run state and "show it now" all end up in the windows.
#include <functional>

#include "hostitel.h"

namespace vokin {

class OknaAplikace;

class HostitelQt : public Hostitel {
 public:
  // The windows exist only after the core they show: they are joined here.
  void Pripoj(OknaAplikace& okna) { okna_ = &okna; }

  // Tests answer boxes and dialogs here instead of a modal window.
  std::function<Odpoved(DruhZpravy, Tlacitka, const Text&)> odpovedZpravy;
  std::function<int()> odpovedPoctu;
  std::function<Text(const Text&)> odpovedPodminky;
  // Called at the start of every pacing step of a run (tests look at the
  // windows in the run state here).
  std::function<void()> priProdleve;
  // Called when the pacing step has ended and the next step begins
  // (benchmarks time the pace here).
  std::function<void()> poProdleve;

  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override;
  Odpoved ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                         const std::vector<std::filesystem::path>& cesty, const Text& dodatek) override;
  int PocetOpakovani() override;
  Text UrceniPodminky(const Text& popisek) override;
  void Prodleva() override;
  void Udrzuj() override;
  void PripravBeh() override;
  void UkonciBeh() override;
  void NastavTitulek(const Text& titulek) override;
  void ZvyrazniRadek(int32_t radek) override;
  void PrekresliPlatno() override;
  void RozmerMestaZmenen() override;
  void PametZmenena() override;
  void SeznamZmenen() override;
  void RezimZmenen() override;
  void RidiciZmeneny() override;
  void UkazDialogSouboru(RezimDialogu rezim, const std::string& jmeno) override;

 private:
  OknaAplikace* okna_ = nullptr;
};

}  // namespace vokin
