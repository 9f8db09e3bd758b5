// vokin-run: Vokin without windows, driven from the terminal. Teachers check
// pupils' projects with it; the project's scenario tests drive it.
#include <iostream>
#include <string>

#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "files/nacitani.h"
#include "terminalovy_hostitel.h"
#include "vokin.h"
#include "volby.h"
#include "zobrazeni.h"

namespace {

enum Navrat { Hotovo = 0, ChybaSouboru = 1, SpatnePouziti = 2, Rozdil = 3 };

// Typed as the command line types it: capitals, then Windows-1250.
void Napis(vokin::Vokin& v, const std::string& utf8) {
  v.ZpracujRadek(vokin::VelkymiPismeny(vokin::ZUtf8(utf8)));
}

int Spust(const vokin::cli::Volby& volby) {
  vokin::cli::TerminalovyHostitel hostitel(std::cout, volby.odpovedAno, volby.pocet, volby.podminka);
  vokin::Vokin v(hostitel);
  v.kresleni.NastavKresleni(false);
  v.Start();
  if (volby.projekt && !v.NactiProjekt(*volby.projekt)) return ChybaSouboru;
  if (volby.mesto && !v.NactiMesto(*volby.mesto)) return ChybaSouboru;

  if (volby.radkyZVoleb) {
    for (const auto& radek : volby.radky) Napis(v, radek);
  } else {
    std::string radek;
    while (std::getline(std::cin, radek)) {
      if (!radek.empty() && radek.back() == '\r') radek.pop_back();
      Napis(v, radek);
    }
  }

  if (volby.ulozitProjekt && !v.UlozProjekt(*volby.ulozitProjekt)) return ChybaSouboru;
  if (volby.ulozitMesto && !v.UlozMesto(*volby.ulozitMesto)) return ChybaSouboru;
  if (volby.zobrazit) std::cout << vokin::cli::ZobrazMesto(v.mesto) << std::flush;

  if (volby.ocekavaneMesto) {
    vokin::Mesto ocekavane;
    const bool nacteno = vokin::NactiSHlasenim(*volby.ocekavaneMesto, hostitel, [&](std::string_view data) {
      return vokin::CtiTextMesta(data, ocekavane);
    });
    if (!nacteno) return ChybaSouboru;
    if (!v.mesto.StejneJako(ocekavane)) {
      std::cout << vokin::cli::PrvniRozdil(v.mesto, ocekavane).value_or("rozdíl: města se liší") << std::endl;
      return Rozdil;
    }
    std::cout << "shoda: město je stejné jako očekávané" << std::endl;
  }
  return Hotovo;
}

}  // namespace

int main(int argc, char** argv) {
  const auto rozbor = vokin::cli::RozeberVolby(argc, argv);
  if (rozbor.chyba) {
    std::cerr << "vokin-run: " << *rozbor.chyba << "\n\n" << vokin::cli::Pouziti;
    return SpatnePouziti;
  }
  if (rozbor.volby.napoveda) {
    std::cout << vokin::cli::Pouziti;
    return Hotovo;
  }
  return Spust(rozbor.volby);
}
