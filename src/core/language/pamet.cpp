/*
 * Keeps program memory and the known-command list; every change advances a generation counter and
 * notifies the host. Head lines are found through a map from each unblanked line to its first
 * index, built lazily, kept up to date on appends and on deletions at the end, and dropped
 * otherwise. Names are counted, so a repeated name stays known until its last copy goes.
 */
#include "pamet.h"

#include <algorithm>

#include "../cp1250.h"
#include "radek.h"

namespace vokin {

namespace {

// Only a line without leading blanks can ever equal a name.
bool MuzeBytHlavicka(std::string_view radek) { return radek.empty() || radek[0] != ' '; }

}  // namespace

void Pamet::ZmenaRadku() {
  ++generace_;
  hostitel_.PametZmenena();
}

void Pamet::ZmenaSeznamu() {
  ++generace_;
  hostitel_.SeznamZmenen();
}

void Pamet::PridejRadek(const Text& radek) {
  radky_.push_back(radek);
  // A line already there keeps its earlier index: the first one counts.
  if (hlavickyPlatne_ && MuzeBytHlavicka(radek)) hlavicky_.try_emplace(radek, PocetRadku() - 1);
  ZmenaRadku();
}

void Pamet::SmazRadek(int32_t i) { SmazRadky(i, i + 1); }

void Pamet::SmazRadky(int32_t od, int32_t po) {
  od = std::max(od, 0);
  po = std::min(po, PocetRadku());
  if (od >= po) return;
  const bool posledni = po == PocetRadku();
  if (posledni && hlavickyPlatne_) {
    // Taking lines off the end keeps every other line's index.
    for (int32_t i = od; i < po; ++i) {
      // Erased only if the entry points at the deleted line: with lines A, B, A and the last A
      // deleted, A keeps index 0.
      const auto it = hlavicky_.find(radky_[static_cast<size_t>(i)]);
      if (it != hlavicky_.end() && it->second == i) hlavicky_.erase(it);
    }
  } else {
    // Any other deletion shifts later indices, so the map is rebuilt on the next lookup.
    hlavickyPlatne_ = false;
  }
  radky_.erase(radky_.begin() + od, radky_.begin() + po);
  ZmenaRadku();
}

void Pamet::PostavHlavicky() const {
  hlavicky_.clear();
  for (int32_t i = 0; i < PocetRadku(); ++i) {
    const Text& radek = radky_[static_cast<size_t>(i)];
    if (MuzeBytHlavicka(radek)) hlavicky_.try_emplace(radek, i);
  }
  hlavickyPlatne_ = true;
}

int32_t Pamet::NajdiHlavicku(std::string_view jmeno) const {
  if (!MuzeBytHlavicka(jmeno)) {
    // Only a name from a damaged list begins with a blank; it is searched.
    const auto it = std::find(radky_.begin(), radky_.end(), jmeno);
    // PocetRadku() + 1 means absent, past every valid index.
    return it == radky_.end() ? PocetRadku() + 1 : static_cast<int32_t>(it - radky_.begin());
  }
  if (!hlavickyPlatne_) PostavHlavicky();
  const auto it = hlavicky_.find(jmeno);
  return it == hlavicky_.end() ? PocetRadku() + 1 : it->second;
}

int16_t Pamet::Odsazeni(int32_t i) const { return OdsazeniTextu(Radek(i)); }

bool Pamet::JeZnamy(std::string_view jmeno) const { return pocetJmen_.find(jmeno) != pocetJmen_.end(); }

void Pamet::PridejPrikaz(const Text& jmeno) {
  seznam_.push_back(jmeno);
  ++pocetJmen_[jmeno];
  ZmenaSeznamu();
}

void Pamet::OdeberPrikaz(const Text& jmeno) {
  // Matched regardless of letter case: removing "po" takes the first item spelled "PO" or "Po".
  const Text hledane = VelkymiPismeny(jmeno);
  const auto it = std::find_if(seznam_.begin(), seznam_.end(),
                               [&hledane](const Text& polozka) { return VelkymiPismeny(polozka) == hledane; });
  if (it == seznam_.end()) return;
  const auto pocet = pocetJmen_.find(*it);
  // The count is taken for the exact spelling found; every list item is counted, so the entry
  // exists.
  if (--pocet->second == 0) pocetJmen_.erase(pocet);
  seznam_.erase(it);
  ZmenaSeznamu();
}

void Pamet::RozvinZkratku(Text& radek) const {
  // Needs a character before the dot: "PO." expands, a lone "." stays.
  if (radek.size() < 2 || radek.back() != '.') return;
  const std::string_view zacatek(radek.data(), radek.size() - 1);
  // Names win over keywords, in list order: with KROK before KRUH, "KR." becomes KROK.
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
  pocetJmen_.clear();
  for (const Text& jmeno : seznam_) ++pocetJmen_[jmeno];
  // The head map is rebuilt lazily on the next lookup.
  hlavickyPlatne_ = false;
  ZmenaSeznamu();
  ZmenaRadku();
}

void Pamet::NovyProjekt() {
  std::vector<Text> seznam;
  for (const auto& v : VestavenePrikazy) seznam.emplace_back(v.jmeno);
  Nahrad(std::move(seznam), {});
}

}  // namespace vokin
