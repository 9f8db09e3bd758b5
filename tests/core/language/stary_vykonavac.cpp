#include "stary_vykonavac.h"

#include <algorithm>

#include <chrono>
#include <string_view>

#include "language/hlaseni.h"
#include "language/radek.h"

namespace vokin::testy {

namespace {

constexpr std::string_view Preplneno = "Kritická chyba: Zásobník je přeplněn!";

// The clock is read only this often, so lines without actions stay cheap.
constexpr int32_t RadkuMeziMerenimCasu = 64;
// Well inside the 20 ms within which the windows must be let to answer.
constexpr auto IntervalUdrzby = std::chrono::milliseconds(15);

// A repeat count in memory: decimal digits only, and few enough to fit.
bool CtiPocet(std::string_view text, int32_t& pocet) {
  if (text.empty() || text.size() > 9) return false;
  pocet = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    pocet = pocet * 10 + (c - '0');
  }
  return true;
}

}  // namespace

// One run: the current line, the steps that may take it and the ways of
// moving through memory by indentation. Lives only inside ProvedPrikaz.
class StaryVykonavac::Beh {
 public:
  Beh(StaryVykonavac& v, int32_t hlavicka) : v_(v), radky_(v.pamet_.Radky()), aktualni_(hlavicka) {}

  void Spust();

 private:
  bool Existuje(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(radky_.size()); }
  int16_t OdsazeniNa(int32_t i) const { return OdsazeniTextu(radky_[static_cast<size_t>(i)]); }

  // Returns false when the run must end (ran off memory, a stack is full).
  bool ZpracujRadek(bool& provedeno, bool& akce);
  bool PreskocVpred();
  bool ProvedKonec();
  bool ProvedOpakuj(bool& provedeno);
  bool VolejPrikaz();
  void Preplneni();
  void UdrzujOkna(bool akce);

  StaryVykonavac& v_;
  const std::vector<Text>& radky_;
  int32_t aktualni_;
  int16_t odsazeni_ = 0;
  Text radek_;
  Text pomocny_;
  int32_t bezAkce_ = 0;
  int32_t odMereni_ = 0;
  bool merit_ = true;
  std::chrono::steady_clock::time_point posledniUdrzba_{};
};

void StaryVykonavac::Beh::Spust() {
  for (;;) {
    ++aktualni_;
    ++v_.pocetKroku_;
    bool provedeno = false;
    bool akce = false;
    if (!Existuje(aktualni_) || !ZpracujRadek(provedeno, akce)) return;
    UdrzujOkna(akce);
    if (v_.VrcholZasobniku == -1 || !provedeno || v_.ridici_.Chyba || v_.ridici_.Stop) return;
    if (akce) {
      bezAkce_ = 0;
    } else if (++bezAkce_ >= LimitRadkuBezAkce) {
      OhlasChybu(v_.hostitel_, "Zamrzl!");
      return;
    }
  }
}

bool StaryVykonavac::Beh::ZpracujRadek(bool& provedeno, bool& akce) {
  const Text& ulozeny = radky_[static_cast<size_t>(aktualni_)];
  if (ulozeny == slova::Konec) {
    // The closing line of a definition: back to the caller, or the run's end.
    provedeno = true;
    if (v_.VrcholZasobniku == 0) {
      v_.VrcholZasobniku = -1;
    } else {
      aktualni_ = v_.Zasobnik[static_cast<size_t>(v_.VrcholZasobniku)];
      --v_.VrcholZasobniku;
    }
    return true;
  }
  odsazeni_ = OdsazeniTextu(ulozeny);
  OcistiRadek(ulozeny, radek_);
  if (v_.robot_.ProvedVestaveny(radek_)) {
    provedeno = akce = true;
    v_.hostitel_.Prodleva();
    return true;
  }
  if (v_.ridici_.Chyba) return true;
  const std::string_view r = radek_;
  if (ZacinaNa(r, slova::DokudMezera)) {
    provedeno = true;
    pomocny_.assign(r.substr(slova::DokudMezera.size()));
    return v_.mesto_.PlatiPodminka(pomocny_) || PreskocVpred();
  }
  if (ZacinaNa(r, slova::OpakujMezera)) return ProvedOpakuj(provedeno);
  if (ZacinaNa(r, slova::KdyzMezera)) {
    provedeno = true;
    pomocny_.assign(r.substr(slova::KdyzMezera.size()));
    return v_.mesto_.PlatiPodminka(pomocny_) || PreskocVpred();
  }
  if (r == slova::KonecJinak) {
    provedeno = true;
    return PreskocVpred();
  }
  if (r == slova::Konec) {
    provedeno = true;
    return ProvedKonec();
  }
  const auto& seznam = v_.pamet_.Seznam();
  if (std::find(seznam.begin(), seznam.end(), radek_) != seznam.end()) {
    provedeno = true;
    return VolejPrikaz();
  }
  return true;
}

// To the next line with the current line's indentation: the end of its part.
bool StaryVykonavac::Beh::PreskocVpred() {
  do {
    ++aktualni_;
    if (!Existuje(aktualni_)) return false;
  } while (OdsazeniNa(aktualni_) != odsazeni_);
  return true;
}

bool StaryVykonavac::Beh::ProvedOpakuj(bool& provedeno) {
  int32_t pocet = 0;
  if (!CtiPocet(std::string_view(radek_).substr(slova::OpakujMezera.size()), pocet)) return true;
  provedeno = true;
  if (v_.VrcholOpakovani >= VelikostZasobnikuOpakovani) {
    Preplneni();
    return false;
  }
  ++v_.VrcholOpakovani;
  v_.ZasobnikOpakovani[static_cast<size_t>(v_.VrcholOpakovani)] = {aktualni_, pocet - 1};
  return true;
}

bool StaryVykonavac::Beh::ProvedKonec() {
  // The opener is the nearest earlier line with the same indentation.
  int32_t otviraci = aktualni_;
  do {
    --otviraci;
    if (!Existuje(otviraci)) return false;
  } while (OdsazeniNa(otviraci) != odsazeni_);
  OcistiRadek(radky_[static_cast<size_t>(otviraci)], pomocny_);
  if (ZacinaNa(pomocny_, slova::DokudMezera)) {
    aktualni_ = otviraci - 1;
  } else if (ZacinaNa(pomocny_, slova::OpakujMezera) && v_.VrcholOpakovani > 0) {
    Opakovani& vrchol = v_.ZasobnikOpakovani[static_cast<size_t>(v_.VrcholOpakovani)];
    // Zbyva below 0 only comes from a count of 0 in a damaged file: one pass.
    if (vrchol.Zbyva <= 0) {
      --v_.VrcholOpakovani;
    } else {
      --vrchol.Zbyva;
      aktualni_ = vrchol.RadekOpakuj;
    }
  }
  return true;
}

bool StaryVykonavac::Beh::VolejPrikaz() {
  if (v_.VrcholZasobniku >= VelikostZasobniku) {
    Preplneni();
    return false;
  }
  ++v_.VrcholZasobniku;
  v_.Zasobnik[static_cast<size_t>(v_.VrcholZasobniku)] = aktualni_;
  const auto hlavicka = std::find(radky_.begin(), radky_.end(), radek_);
  aktualni_ = static_cast<int32_t>(hlavicka - radky_.begin()) + (hlavicka == radky_.end() ? 1 : 0);
  return true;
}

void StaryVykonavac::Beh::Preplneni() {
  v_.ridici_.Chyba = true;
  OhlasChybu(v_.hostitel_, Preplneno);
}

// Prodleva lets the windows answer after every action; between actions they
// are given a turn at least every 20 ms.
void StaryVykonavac::Beh::UdrzujOkna(bool akce) {
  if (akce) {
    odMereni_ = 0;
    merit_ = true;
    return;
  }
  if (++odMereni_ < RadkuMeziMerenimCasu) return;
  odMereni_ = 0;
  const auto ted = std::chrono::steady_clock::now();
  if (merit_) {
    merit_ = false;
    posledniUdrzba_ = ted;
    return;
  }
  if (ted - posledniUdrzba_ < IntervalUdrzby) return;
  v_.hostitel_.Udrzuj();
  posledniUdrzba_ = std::chrono::steady_clock::now();
}

StaryVykonavac::StaryVykonavac(const Mesto& mesto, Robot& robot, KresleniMesta& kresleni, RidiciPrvky& ridici,
                               Pamet& pamet, Hostitel& hostitel)
    : mesto_(mesto), robot_(robot), kresleni_(kresleni), ridici_(ridici), pamet_(pamet), hostitel_(hostitel) {}

void StaryVykonavac::ProvedPrikaz(const Text& jmeno) {
  ridici_.Stop = false;
  bezi_ = true;
  hostitel_.PripravBeh();
  pocetKroku_ = 0;
  ridici_.Chyba = false;
  VrcholZasobniku = 0;
  VrcholOpakovani = 0;

  const auto& radky = pamet_.Radky();
  const auto hlavicka = std::find(radky.begin(), radky.end(), jmeno);
  Beh(*this, static_cast<int32_t>(hlavicka - radky.begin()) + (hlavicka == radky.end() ? 1 : 0)).Spust();

  ridici_.PoBehu();
  kresleni_.ZobrazVokina();
  kresleni_.Prekresli();
  bezi_ = false;
  hostitel_.UkonciBeh();
}

}  // namespace vokin::testy
