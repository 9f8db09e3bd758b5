// vokin-trida: a teacher checks a whole class in one command. Every handed-in
// project is checked in every city of the task; the report is Czech.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "argumenty.h"
#include "bezobsluzny_hostitel.h"
#include "cp1250.h"
#include "files/soubor.h"
#include "kontrola_tridy.h"
#include "odevzdani.h"
#include "tasks/hledani.h"
#include "uloha.h"
#include "vystupy.h"

namespace {

namespace fs = std::filesystem;
using namespace vokin::trida;

// A class with failing pupils still ends with 0; only the teacher's files or wrong usage give a
// non-zero code.
enum Navrat { Hotovo = 0, ChybaUcitele = 1, SpatnePouziti = 2 };

const char* const Pouziti =
    "Použití: vokin-trida [VOLBY] ÚLOHA ODEVZDANÉ\n"
    "Zkontroluje každý odevzdaný projekt v každém městě úlohy.\n"
    "  ÚLOHA               číslo úlohy (7 nebo 07) nebo příkaz, který žáci učí (\"KE ZDI\")\n"
    "  ODEVZDANÉ           složka s projekty (*.vok), složka se složkou pro každého žáka,\n"
    "                      nebo archiv .zip stažený z výukového systému\n"
    "  --manifest SOUBOR   vlastní seznam úloh učitele (jinak ucitele.txt ze složky dat)\n"
    "  --csv SOUBOR        tabulka výsledků pro tabulkový procesor (středníky, UTF-8)\n"
    "  --html SLOŽKA       stránka index.html s obrázky měst a programy žáků\n"
    "  --max-actions N     každý běh nejvýš N akcí robota (1000000)\n"
    "  --jobs N            kolik projektů kontrolovat najednou (tolik, kolik je jader)\n"
    "  -h, --help          tato nápověda\n"
    "Návratový kód: 0 třída zkontrolována (ať žáci uspěli nebo ne), 1 chyba v souborech\n"
    "učitele (seznam úloh, města, cíle, odevzdané), 2 špatné použití.\n";

struct Volby {
  std::vector<std::string> argumenty;
  std::optional<std::string> manifest, csv, html;
  NastaveniKontroly kontrola;
  bool napoveda = false;
};

// Only these five options take a value; any other argument starting with a dash is reported as
// unknown.
bool BereHodnotu(std::string_view volba) {
  for (const char* v : {"--manifest", "--csv", "--html", "--max-actions", "--jobs"})
    if (volba == v) return true;
  return false;
}

// Returns the error text, or nullopt when the arguments are usable. -h does not stop parsing, so a
// later bad option is still an error, but with -h the argument count is not checked.
std::optional<std::string> Rozeber(int argc, char** argv, Volby& v) {
  for (int i = 1; i < argc; ++i) {
    std::string_view volba = argv[i];
    if (volba == "-h" || volba == "--help") {
      v.napoveda = true;
      continue;
    }
    // An empty argument, one without a leading dash, or a lone "-" counts as a positional
    // argument.
    if (volba.empty() || volba.front() != '-' || volba == "-") {
      v.argumenty.emplace_back(volba);
      continue;
    }
    std::string hodnota;
    // Both "--csv=x" and "--csv x" are accepted; in the second form i moves onto the value.
    const auto stav = vokin::cli::VolbaSHodnotou(argc, argv, i, BereHodnotu, volba, hodnota);
    if (stav == vokin::cli::StavVolby::Neznama) return "neznámá volba " + std::string(volba);
    if (stav == vokin::cli::StavVolby::BezHodnoty) return std::string(volba) + " potřebuje hodnotu";
    if (volba == "--manifest") {
      v.manifest = hodnota;
    } else if (volba == "--csv") {
      v.csv = hodnota;
    } else if (volba == "--html") {
      v.html = hodnota;
    } else if (volba == "--max-actions") {
      const auto n = vokin::cli::CeleCislo<int64_t>(hodnota);
      // CeleCislo rejects trailing text and overflow, and the check rejects 0 and negative
      // numbers.
      if (!n || *n < 1) return "--max-actions chce celé číslo aspoň 1";
      v.kontrola.limitAkci = *n;
    } else {
      const auto n = vokin::cli::CeleCislo<unsigned>(hodnota);
      // 0 is refused here, so "one per core" happens only when --jobs is left out.
      if (!n || *n < 1 || *n > 256) return "--jobs chce číslo od 1 do 256";
      v.kontrola.vlaken = *n;
    }
  }
  if (!v.napoveda && v.argumenty.size() != 2) return "chci dva argumenty: úlohu a odevzdané projekty";
  return std::nullopt;
}

// The collection's manifest: the start directory first, then the data beside
// the program (the build tree), then the installed data.
std::optional<fs::path> NajdiManifest() {
  std::error_code e;
  const fs::path program = fs::read_symlink("/proc/self/exe", e).parent_path();
  const std::vector<fs::path> slozky{fs::current_path(e), program / "data",
                                     (program / VOKIN_DATA_Z_PROGRAMU).lexically_normal()};
  if (auto nalez = vokin::NajdiVeSlozkach("ucitele.txt", slozky)) return nalez;
  // The core's message, each folder on a line of its own as the system spells it.
  class NaChybovyVystup : public vokin::BezobsluznyHostitel {
   public:
    NaChybovyVystup() : BezobsluznyHostitel(false, 1, {}) {}
    vokin::Odpoved ZpravaSCestami(vokin::DruhZpravy, vokin::Tlacitka, const vokin::Text& text,
                                  const std::vector<fs::path>& cesty, const vokin::Text& dodatek) override {
      std::cerr << "vokin-trida: " << vokin::TextSCestami(text, cesty, dodatek) << std::endl;
      return vokin::Odpoved::Ok;
    }
  } hlaseni;
  vokin::HlasNenalezeno(hlaseni, "Tabulka úloh pro učitele", "ucitele.txt", slozky);
  return std::nullopt;
}

bool Zapis(const fs::path& cesta, const std::string& obsah) {
  if (const auto chyba = vokin::ZapisSoubor(cesta, obsah)) {
    std::cerr << "vokin-trida: " << cesta.string() << ": " << vokin::DoUtf8(*chyba) << std::endl;
    return false;
  }
  return true;
}

int Spust(const Volby& volby) {
  // A manifest given with --manifest is used as it is; no folder is searched.
  std::optional<fs::path> manifest = volby.manifest ? std::optional<fs::path>(*volby.manifest) : NajdiManifest();
  if (!manifest) return ChybaUcitele;
  // The action limit is passed to preparing the task as well as to the checks.
  const auto priprava = PripravUlohu(*manifest, volby.argumenty[0], volby.kontrola.limitAkci);
  if (!priprava.uloha) {
    std::cerr << "vokin-trida: " << priprava.chyba << std::endl;
    return ChybaUcitele;
  }
  const auto nalez = NajdiOdevzdani(volby.argumenty[1]);
  if (nalez.chyba) {
    std::cerr << "vokin-trida: " << *nalez.chyba << std::endl;
    return ChybaUcitele;
  }
  // This copy receives the pictures pointer only with --html, so pictures are drawn only when the
  // page will need them.
  NastaveniKontroly nastaveni = volby.kontrola;
  // Declared here so that it outlives both the check and StrankaHtml, which reads the pictures.
  ObrazkyMest obrazky;
  if (volby.html) nastaveni.obrazky = &obrazky;
  const auto vysledky = ZkontrolujTridu(*priprava.uloha, nalez.odevzdani, nastaveni);

  for (const auto& z : vysledky) std::cout << z.odevzdani->jmeno << ": " << z.text << '\n';
  std::cout << Shrnuti(vysledky) << std::endl;
  // The CSV is written before the HTML; if the CSV fails, no page is written.
  if (volby.csv && !Zapis(*volby.csv, TabulkaCsv(*priprava.uloha, vysledky))) return ChybaUcitele;
  if (volby.html) {
    std::error_code e;
    // A failure here is left to show up when index.html cannot be written.
    fs::create_directories(*volby.html, e);
    if (!Zapis(fs::path(*volby.html) / "index.html", StrankaHtml(*priprava.uloha, vysledky, obrazky)))
      return ChybaUcitele;
  }
  // A failed standard output means the per-pupil lines were lost, so the exit code is 1.
  if (!std::cout) return ChybaUcitele;
  return Hotovo;
}

}  // namespace

int main(int argc, char** argv) {
  Volby volby;
  if (const auto chyba = Rozeber(argc, argv, volby)) {
    std::cerr << "vokin-trida: " << *chyba << "\n\n" << Pouziti;
    return SpatnePouziti;
  }
  // Help is printed only after the whole command line has parsed without error.
  if (volby.napoveda) {
    std::cout << Pouziti;
    return Hotovo;
  }
  return Spust(volby);
}
