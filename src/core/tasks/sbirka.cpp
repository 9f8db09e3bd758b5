#include "sbirka.h"

#include <string>

#include "../files/cteni.h"
#include "../files/poskozeni.h"

namespace vokin {

namespace {

constexpr std::string_view ZacatekUlohy = "+++";
constexpr std::string_view KonecSeznamu = "***";

const std::string ChybiKonec = "chybí konec sbírky (řádek „+++“ a za ním řádek „***“).";

std::string Uvozene(const Text& nazev) { return "„" + DoUtf8(nazev) + "“"; }

}  // namespace

std::optional<Text> CtiSbirku(std::string_view data, std::vector<Uloha>& ulohy) {
  CteckaRadku ctecka(data);
  std::vector<Uloha> nove;
  Text radek;

  // The preamble up to the first task.
  do {
    if (!ctecka.CtiRadek(radek)) return Poskozeni(ctecka.CisloRadku(), ChybiKonec);
  } while (radek != ZacatekUlohy);

  for (;;) {
    Uloha uloha;
    const int radekNazvu = ctecka.CisloRadku();
    if (!ctecka.CtiRadek(uloha.nazev)) return Poskozeni(radekNazvu, ChybiKonec);
    if (uloha.nazev == KonecSeznamu) break;

    // The description runs up to the first line beginning with "~"; a "+++"
    // there means the task lacks that line and the next task follows.
    for (;;) {
      const bool dalsi = ctecka.CtiRadek(radek);
      if (!dalsi || radek == ZacatekUlohy) {
        return Poskozeni(radekNazvu,
                         "úloha " + Uvozene(uloha.nazev) + " nemá řádek začínající „~“ se jménem souboru města.");
      }
      if (ZacinaNa(radek, "~")) break;
      uloha.zadani.push_back(radek);
    }
    uloha.souborMesta = radek.substr(1);

    const int radekReseni = ctecka.CisloRadku();
    if (!ctecka.CtiRadek(radek) || radek == ZacatekUlohy) {
      return Poskozeni(radekReseni,
                       "úloze " + Uvozene(uloha.nazev) + " chybí za řádkem „~“ řádek se jménem vzorového řešení.");
    }
    if (radek.size() > 1) uloha.souborReseni = radek.substr(1);

    // The gap up to the next task: its first "~" line names the starting project.
    bool projektNalezen = false;
    for (;;) {
      if (!ctecka.CtiRadek(radek)) return Poskozeni(ctecka.CisloRadku(), ChybiKonec);
      if (radek == ZacatekUlohy) break;
      if (!projektNalezen && ZacinaNa(radek, "~")) {
        projektNalezen = true;
        uloha.souborProjektu = radek.substr(1);
      }
    }
    nove.push_back(std::move(uloha));
  }

  ulohy = std::move(nove);
  return std::nullopt;
}

}  // namespace vokin
