#include "pamet.h"

#include <algorithm>

#include "../cp1250.h"
#include "radek.h"

namespace vokin {

void Pamet::PridejRadek(const Text& radek) {
  radky_.push_back(radek);
  hostitel_.PametZmenena();
}

void Pamet::SmazRadek(int32_t i) {
  if (i < 0 || i >= PocetRadku()) return;
  radky_.erase(radky_.begin() + i);
  hostitel_.PametZmenena();
}

int32_t Pamet::NajdiHlavicku(const Text& jmeno) const {
  const auto it = std::find(radky_.begin(), radky_.end(), jmeno);
  return it == radky_.end() ? PocetRadku() + 1 : static_cast<int32_t>(it - radky_.begin());
}

int16_t Pamet::Odsazeni(int32_t i) const { return OdsazeniTextu(Radek(i)); }

bool Pamet::JeZnamy(const Text& jmeno) const {
  return std::find(seznam_.begin(), seznam_.end(), jmeno) != seznam_.end();
}

void Pamet::PridejPrikaz(const Text& jmeno) {
  seznam_.push_back(jmeno);
  hostitel_.SeznamZmenen();
}

void Pamet::OdeberPrikaz(const Text& jmeno) {
  const Text hledane = VelkymiPismeny(jmeno);
  const auto it = std::find_if(seznam_.begin(), seznam_.end(), [&hledane](const Text& polozka) {
    return VelkymiPismeny(polozka) == hledane;
  });
  if (it == seznam_.end()) return;
  seznam_.erase(it);
  hostitel_.SeznamZmenen();
}

void Pamet::RozvinZkratku(Text& radek) const {
  if (radek.size() < 2 || radek.back() != '.') return;
  const std::string_view zacatek(radek.data(), radek.size() - 1);
  for (const Text& jmeno : seznam_) {
    if (ZacinaNa(jmeno, zacatek)) {
      radek = jmeno;
      return;
    }
  }
  for (const std::string_view slovo : KlicovaSlova) {
    if (ZacinaNa(slovo, zacatek)) {
      radek = Text(slovo);
      return;
    }
  }
}

void Pamet::Nahrad(std::vector<Text> seznam, std::vector<Text> radky) {
  seznam_ = std::move(seznam);
  radky_ = std::move(radky);
  hostitel_.SeznamZmenen();
  hostitel_.PametZmenena();
}

void Pamet::NovyProjekt() {
  std::vector<Text> seznam;
  for (const auto& v : VestavenePrikazy) seznam.emplace_back(v.jmeno);
  Nahrad(std::move(seznam), {});
}

}  // namespace vokin
