// vokin-run: Vokin without windows, driven from the terminal. Teachers check
// pupils' projects with it; the project's scenario tests drive it.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "files/nacitani.h"
#include "fronta_radku.h"
#include "language/psany_radek.h"
#include "obrazek.h"
#include "terminalovy_hostitel.h"
#include "vokin.h"
#include "volby.h"
#include "zobrazeni.h"

namespace {

enum Navrat { Hotovo = 0, ChybaSouboru = 1, SpatnePouziti = 2, Rozdil = 3, Preruseno = 4, SelhalBeh = 5 };

// After the box, whose file it was: a teacher's loop must tell the pupil's
// project from the task's own files.
int NelzeNacist(const char* ci, const std::string& cesta) {
  std::cerr << "vokin-run: nelze načíst " << ci << ": " << cesta << std::endl;
  return ChybaSouboru;
}

// After a run cut off by the limit no further line is typed.
bool PoBehu(const vokin::Vokin& v, int64_t limitAkci) {
  if (!v.Preruseno()) return true;
  std::cout << "warning: Běh byl přerušen, protože robot provedl víc než " << limitAkci
            << " akcí; další řádky se už nezadávají." << std::endl;
  return false;
}

// A line no keyboard types: wrong usage, never repaired into a command.
int SpatneRadek(size_t cislo, vokin::VadaRadku vada) {
  std::cerr << "vokin-run: řádek " << cislo << ": " << vokin::PopisVady(vada) << std::endl;
  return SpatnePouziti;
}

bool UlozObrazek(const vokin::Platno& obraz, vokin::Hostitel& hostitel, const std::string& cesta, int meritko) {
  const std::string png = vokin::cli::PngObrazu(obraz, meritko);
  if (png.empty()) {
    hostitel.Zprava(vokin::DruhZpravy::Chyba, vokin::Tlacitka::Ok, vokin::ZUtf8("Obrázek města nelze vytvořit."));
    return false;
  }
  return vokin::UlozSHlasenim(cesta, hostitel, png, vokin::Pristup::IProudy);
}

// What the tool printed must have reached standard output (a full disk, a
// closed descriptor): a teacher's script must not take a lost result for one.
int OverVystup(int navrat) {
  errno = 0;
  std::cout.flush();
  if (std::cout.good()) return navrat;
  const int cislo = errno;
  std::cerr << "vokin-run: standardní výstup nelze zapsat" << (cislo != 0 ? ": " : "")
            << (cislo != 0 ? std::strerror(cislo) : "") << std::endl;
  return ChybaSouboru;
}

int Spust(const vokin::cli::Volby& volby) {
  vokin::cli::TerminalovyHostitel hostitel(std::cout, volby.odpovedAno, volby.pocet, volby.podminka);
  // Nothing is drawn (a --png is drawn apart, from the city); files named
  // here may be pipes or devices, read and written as streams.
  vokin::Vokin v(hostitel, {.kreslit = false, .limitAkci = volby.limitAkci, .pristup = vokin::Pristup::IProudy});
  v.Start();
  if (volby.projekt && !v.NactiProjekt(*volby.projekt)) return NelzeNacist("projekt (-p)", *volby.projekt);
  if (volby.mesto && !v.NactiMesto(*volby.mesto)) return NelzeNacist("město (-c)", *volby.mesto);

  bool dal = true;
  if (volby.radkyZVoleb) {
    // All lines are checked before the first is typed.
    std::vector<vokin::Text> radky;
    for (size_t i = 0; i < volby.radky.size(); ++i) {
      const auto psany = vokin::PripravPsanyRadek(volby.radky[i]);
      if (psany.vada != vokin::VadaRadku::Zadna) return SpatneRadek(i + 1, psany.vada);
      radky.push_back(psany.radek);
    }
    for (size_t i = 0; dal && i < radky.size(); ++i) {
      v.ZpracujRadek(radky[i]);
      dal = PoBehu(v, volby.limitAkci);
    }
  } else {
    // Standard input is typed as a pasted program is: through the same queue,
    // empty lines passed over, typing stopped by an error box.
    std::string vstup{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (vstup.starts_with("\xEF\xBB\xBF")) vstup.erase(0, 3);
    // The last line needs no line end.
    if (!vstup.empty() && vstup.back() != '\n') vstup += '\n';
    vokin::FrontaRadku fronta;
    const vokin::Vlozeni vlozeni = fronta.Pridej(vstup);
    if (vlozeni.vadnyRadek != 0) return SpatneRadek(vlozeni.vadnyRadek, vlozeni.vada);
    const vokin::Napsano napsano = fronta.Napis(v);
    dal = PoBehu(v, volby.limitAkci);
    if (napsano.konec == vokin::KonecPsani::Chyba && !napsano.prvniNenapsany.empty()) {
      std::cerr << "vokin-run: po chybovém hlášení se další řádky standardního vstupu nezadávají, první z nich: "
                << vokin::DoUtf8(napsano.prvniNenapsany) << std::endl;
    }
  }
  // A run cut off still leaves its state to be saved, drawn and compared.
  const Navrat konec = dal ? Hotovo : Preruseno;

  if (volby.ulozitProjekt && !v.UlozProjekt(*volby.ulozitProjekt)) return ChybaSouboru;
  if (volby.ulozitMesto && !v.UlozMesto(*volby.ulozitMesto)) return ChybaSouboru;
  if (volby.png &&
      !UlozObrazek(vokin::cli::NakresliObraz(v.Mesto(), hostitel), hostitel, *volby.png, volby.meritko))
    return ChybaSouboru;
  if (volby.zobrazit) std::cout << vokin::cli::ZobrazMesto(v.Mesto()) << std::flush;

  if (volby.ocekavaneMesto) {
    vokin::Mesto ocekavane;
    const bool nacteno = vokin::NactiSHlasenim(
        *volby.ocekavaneMesto, hostitel,
        [&](std::string_view data) { return vokin::CtiTextMesta(data, ocekavane); }, vokin::Pristup::IProudy);
    if (!nacteno) return NelzeNacist("cílové město (--expect-city)", *volby.ocekavaneMesto);
    if (volby.srovnaniPng && !UlozObrazek(vokin::cli::NakresliSrovnani(v.Mesto(), ocekavane, hostitel), hostitel,
                                          *volby.srovnaniPng, volby.meritko)) {
      return ChybaSouboru;
    }
    const auto rozdily = vokin::cli::PopisRozdilu(v.Mesto(), ocekavane);
    for (const auto& radek : rozdily) std::cout << radek << '\n';
    if (rozdily.empty()) std::cout << "shoda: město je stejné jako očekávané\n";
    std::cout << std::flush;
    if (konec == Preruseno) return Preruseno;
    if (!rozdily.empty()) return Rozdil;
    // A matching city does not hide a run that failed on the way.
    if (hostitel.PrvniSelhani() != vokin::Selhani::Zadne) return SelhalBeh;
  }
  return konec;
}

}  // namespace

int main(int argc, char** argv) {
  // A save over the file size limit fails with a message (exit 1) and keeps
  // the old file, instead of the signal ending the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto rozbor = vokin::cli::RozeberVolby(argc, argv);
  if (rozbor.chyba) {
    std::cerr << "vokin-run: " << *rozbor.chyba << "\n\n" << vokin::cli::Pouziti();
    return SpatnePouziti;
  }
  if (rozbor.volby.napoveda) {
    std::cout << vokin::cli::Pouziti();
    return OverVystup(Hotovo);
  }
  return OverVystup(Spust(rozbor.volby));
}
