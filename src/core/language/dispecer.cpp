#include "dispecer.h"

#include <string_view>

#include "hlaseni.h"
#include "radek.h"
#include "selhani.h"

namespace vokin {

Dispecer::Dispecer(RidiciPrvky& ridici, Robot& robot, Pamet& pamet, Vykonavac& vykonavac, Hostitel& hostitel)
    : ridici_(ridici),
      robot_(robot),
      pamet_(pamet),
      vykonavac_(vykonavac),
      hostitel_(hostitel),
      uceni_(pamet, hostitel, Rezim_) {}

void Dispecer::ZpracujRadek(const Text& radek) {
  // A run in progress owns the city and the memory; a line handed in meanwhile
  // (by any window or dialog) would reset the running command's stacks.
  if (vykonavac_.Bezi()) return;
  Text upraveny = OcistiRadek(radek);
  pamet_.RozvinZkratku(upraveny);
  if (Rezim_ == 0) {
    ZpracujOkamzite(std::move(upraveny));
    return;
  }
  // While teaching the built-in names are words to be stored, not actions.
  if (!uceni_.ZpracujUceni(std::move(upraveny))) {
    OhlasChybu(hostitel_, "Snažíte se použít neznámý příkaz!");
  }
}

void Dispecer::UkonciUceni() { NastavRezim(Rezim_, 0, hostitel_); }

void Dispecer::ZpracujOkamzite(Text radek) {
  // An empty line does nothing, whatever the known-command list holds.
  if (radek.empty()) return;
  ridici_.Chyba = false;
  bool provedeno = robot_.ProvedVestaveny(radek);
  if (!provedeno) provedeno = uceni_.ZrusPrikaz(radek);
  if (!provedeno && pamet_.JeZnamy(radek)) {
    provedeno = true;
    vykonavac_.ProvedPrikaz(radek);
  }
  // These two follow even a run: a project file may list a command whose
  // name begins with POCHOP, and it is run and then taught as typed.
  if (radek == slova::Pochop) {
    provedeno = true;
    OhlasChybu(hostitel_, "Nevím, co mám pochopit!");
  }
  if (ZacinaNa(radek, slova::PochopMezera)) {
    provedeno = true;
    const Text jmeno = radek.substr(slova::PochopMezera.size());
    if (pamet_.JeZnamy(jmeno)) {
      OhlasChybu(hostitel_, "Příkaz tohoto jména již existuje!");
    } else if (NevhodneJmeno(jmeno)) {
      OhlasChybu(hostitel_, "Nemohu pochopit příkaz tohoto jména!");
    } else {
      pamet_.PridejPrikaz(jmeno);
      pamet_.PridejRadek(Text());
      pamet_.PridejRadek(jmeno);
      NastavRezim(Rezim_, 2, hostitel_);
    }
  }
  if (!provedeno && !radek.empty()) OhlasChybu(hostitel_, hlaseni::NeznamyPrikaz);
}

}  // namespace vokin
