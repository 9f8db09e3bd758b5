#include "fixace.h"

#include "../cp1250.h"

namespace vokin {

FixaceMesta::FixaceMesta(UpravaMesta& uprava, Hostitel& hostitel) : uprava_(uprava), hostitel_(hostitel) {}

void FixaceMesta::ZafixovatMesto() {
  fix_ = uprava_.Stav();
  static const Text zprava = ZUtf8("Stávající město je zafixováno.");
  hostitel_.Zprava(DruhZpravy::Informace, Tlacitka::Ok, zprava);
}

bool FixaceMesta::ObnovitMesto() {
  if (!fix_) {
    static const Text zprava = ZUtf8("Město musíte nejdříve zafixovat.");
    hostitel_.Zprava(DruhZpravy::Informace, Tlacitka::Ok, zprava);
    return false;
  }
  // The fixed size, robot and fields; fields outside the fixed size keep what
  // they hold now, as in the city itself.
  Mesto obnovene = uprava_.Stav();
  obnovene.NastavRozmer(fix_->SirkaMesta(), fix_->VyskaMesta());
  obnovene.PostavVokina(fix_->X(), fix_->Y(), fix_->Smer());
  for (int s = 1; s <= fix_->SirkaMesta(); ++s)
    for (int r = 1; r <= fix_->VyskaMesta(); ++r) obnovene.NastavKod(s, r, fix_->Kod(s, r));
  return uprava_.NahradMesto(obnovene);
}

}  // namespace vokin
