#pragma once
// The host of vokin-run: every message box becomes one line "KIND: TEXT" on
// the output, questions and dialogs are answered from the command line.
#include <cstdint>
#include <ostream>

#include "city/ridici_prvky.h"
#include "hostitel.h"

namespace vokin::cli {

class TerminalovyHostitel : public Hostitel {
 public:
  TerminalovyHostitel(std::ostream& vystup, bool odpovedAno, int pocet, Text podminka)
      : vystup_(vystup), odpovedAno_(odpovedAno), pocet_(pocet), podminka_(std::move(podminka)) {}

  Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) override;
  Odpoved ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                         const std::vector<std::filesystem::path>& cesty, const Text& dodatek) override;
  int PocetOpakovani() override { return pocet_; }
  Text UrceniPodminky(const Text& /*popisek*/) override { return podminka_; }

  // Runs are cut off by pressing stop on these controls once a run has
  // performed more than limit built-in actions.
  void HlidejAkce(RidiciPrvky& ridici, int64_t limit) {
    ridici_ = &ridici;
    limitAkci_ = limit;
  }
  // The last run was cut off by the limit.
  bool Preruseno() const { return preruseno_; }

  void PripravBeh() override {
    akci_ = 0;
    preruseno_ = false;
  }
  // The one place every built-in action of a run passes: counted here, so
  // the executor needs no limit of its own.
  void Prodleva() override {
    if (ridici_ && ++akci_ > limitAkci_) {
      preruseno_ = true;
      ridici_->Zastav();
    }
  }

 private:
  Odpoved Vypis(DruhZpravy druh, Tlacitka tlacitka, const std::string& textUtf8);

  std::ostream& vystup_;
  bool odpovedAno_;
  int pocet_;
  Text podminka_;
  RidiciPrvky* ridici_ = nullptr;
  int64_t limitAkci_ = 0;
  int64_t akci_ = 0;
  bool preruseno_ = false;
};

}  // namespace vokin::cli
