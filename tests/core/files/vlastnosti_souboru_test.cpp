// Saving and loading as properties, each checked on generated cases: a save
// loads back exactly, a refused file changes nothing, a failed save leaves the
// previous file byte for byte and nothing beside it. Every case draws from a
// fixed seed; a failure names the seed and the case, so it repeats.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bezny_uzivatel.h"
#include "mesto_z_radku.h"
#include "falesny_hostitel.h"
#include "cp1250.h"
#include "docasna_slozka.h"
#include "files/mesto_soubor.h"
#include "files/projekt_soubor.h"
#include "files/soubor.h"
#include "language/uceni.h"
#include "vokin.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t Seminko = 20261217;

std::string Pripad(int i) { return "seed " + std::to_string(Seminko) + ", case " + std::to_string(i); }

// What Vokin can hold: cities of every size and code, names and memory lines
// of any bytes a file line can carry.
class Generator {
 public:
  explicit Generator(int pripad) : nahoda_(Seminko + static_cast<uint32_t>(pripad)) {}

  int Cislo(int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda_); }
  bool Obcas(int zJakych) { return Cislo(1, zJakych) == 1; }

  Mesto GenerujMesto() {
    static const char kody[] = " z123456789";
    Mesto m;
    // Drawn in this order: width, height, the fields, column, row, heading.
    const int sirka = Cislo(1, MaxRozmer);
    const int vyska = Cislo(1, MaxRozmer);
    m.NastavRozmer(sirka, vyska);
    for (int s = 1; s <= m.SirkaMesta(); ++s)
      for (int r = 1; r <= m.VyskaMesta(); ++r) m.NastavKod(s, r, kody[Cislo(0, Obcas(3) ? 10 : 1)]);
    const int x = Cislo(1, sirka);
    const int y = Cislo(1, vyska);
    const int smer = Cislo(Vychod, Jih);
    m.PostavVokina(x, y, smer);
    return m;
  }

  // Any bytes but the line ends; mostly letters and blanks, as pupils write.
  Text GenerujText(int delka) {
    Text t;
    for (int i = 0; i < delka; ++i) {
      char c = Obcas(8) ? static_cast<char>(Cislo(0, 255)) : "ABCDEKLOPZ  "[Cislo(0, 11)];
      if (c == '\r' || c == '\n') c = 'X';
      t += c;
    }
    return t;
  }
  // A name the reader takes: something besides blanks (and the byte 255).
  Text GenerujJmeno() { return "J" + GenerujText(Cislo(0, 12)); }
  Text GenerujRadek() {
    const int odsazeni = Obcas(50) ? Cislo(0, MaxOdsazeni) : 2 * Cislo(0, 4);
    return Text(static_cast<size_t>(odsazeni), ' ') + GenerujText(Cislo(0, 20));
  }

  std::vector<Text> GenerujSeznam() {
    std::vector<Text> seznam;
    for (int i = Cislo(0, 12); i > 0; --i) seznam.push_back(GenerujJmeno());
    return seznam;
  }
  std::vector<Text> GenerujRadky() {
    std::vector<Text> radky;
    for (int i = Obcas(4) ? 0 : Cislo(1, 60); i > 0; --i) radky.push_back(GenerujRadek());
    return radky;
  }

  std::string GenerujObsah(int nejvic) {
    std::string s(static_cast<size_t>(Cislo(0, nejvic)), '\0');
    for (char& c : s) c = static_cast<char>(Cislo(0, 255));
    return s;
  }

 private:
  std::mt19937 nahoda_;
};

TEST(VlastnostiSouboru, SavedProjectAndCityLoadBackExactly) {
  for (int i = 0; i < 3000; ++i) {
    SCOPED_TRACE(Pripad(i));
    Generator g(i);
    const std::vector<Text> seznam = g.GenerujSeznam();
    const std::vector<Text> radky = g.GenerujRadky();
    const Mesto mesto = g.GenerujMesto();

    const std::string soubor = TextProjektu(seznam, radky, mesto);
    Projekt projekt;
    ASSERT_EQ(CtiTextProjektu(soubor, projekt), std::nullopt);
    ASSERT_EQ(projekt.seznam, seznam);
    ASSERT_EQ(projekt.radky, radky);
    ASSERT_TRUE(projekt.mesto.StejneJako(mesto));
    // Saved again, the same bytes.
    ASSERT_EQ(TextProjektu(projekt.seznam, projekt.radky, projekt.mesto), soubor);

    Mesto nacteno;
    ASSERT_EQ(CtiTextMesta(TextMesta(mesto), nacteno), std::nullopt);
    ASSERT_TRUE(nacteno.StejneJako(mesto));
    ASSERT_EQ(TextMesta(nacteno), TextMesta(mesto));
  }
}

// Everything a load may change: city and robot (also the fields outside the
// city and the sensing flags), list, memory, mode, remembered names, and
// whether closing would lose work.
struct Stav {
  Mesto mesto;
  std::vector<Text> seznam;
  std::vector<Text> radky;
  int16_t rezim;
  std::string jmenoProjektu;
  std::string jmenoMesta;
  bool neulozeno;

  explicit Stav(const Vokin& v)
      : mesto(v.Mesto()),
        seznam(v.Pamet().Seznam()),
        radky(v.Pamet().Radky()),
        rezim(v.Rezim()),
        jmenoProjektu(v.Dokument().JmenoProjektu),
        jmenoMesta(v.Dokument().JmenoMesta),
        neulozeno(v.NeulozenaPrace()) {}
};

void OcekavejStejny(const Stav& a, const Stav& b) {
  const Mesto& m = a.mesto;
  const Mesto& n = b.mesto;
  EXPECT_EQ(testy::Mrizka(m), testy::Mrizka(n));
  EXPECT_EQ(std::make_tuple(m.X(), m.Y(), m.Smer(), m.SirkaMesta(), m.VyskaMesta()),
            std::make_tuple(n.X(), n.Y(), n.Smer(), n.SirkaMesta(), n.VyskaMesta()));
  for (const Smysl smysl : {Smysl::Zed, Smysl::Znacka, Smysl::Sever, Smysl::Jih, Smysl::Vychod, Smysl::Zapad})
    EXPECT_EQ(m.Priznak(smysl), n.Priznak(smysl));
  EXPECT_EQ(a.seznam, b.seznam);
  EXPECT_EQ(a.radky, b.radky);
  EXPECT_EQ(a.rezim, b.rezim);
  EXPECT_EQ(a.jmenoProjektu, b.jmenoProjektu);
  EXPECT_EQ(a.jmenoMesta, b.jmenoMesta);
  EXPECT_EQ(a.neulozeno, b.neulozeno);
}

// Damages a good file until its reader refuses it: cut short, a byte or a
// line changed, a line left out or repeated, a number out of range.
std::string Poskod(std::string s, Generator& g, bool projekt) {
  for (;;) {
    switch (g.Cislo(0, 5)) {
      case 0: s.resize(static_cast<size_t>(g.Cislo(0, static_cast<int>(s.size()) - 1))); break;
      case 1:
        s[static_cast<size_t>(g.Cislo(0, static_cast<int>(s.size()) - 1))] = static_cast<char>(g.Cislo(0, 255));
        break;
      case 2:
        s.insert(static_cast<size_t>(g.Cislo(0, static_cast<int>(s.size()))), g.Obcas(2) ? "\r\n" : "-1");
        break;
      case 3: {
        const size_t od = static_cast<size_t>(g.Cislo(0, static_cast<int>(s.size()) - 1));
        s.erase(od, static_cast<size_t>(g.Cislo(1, 30)));
        break;
      }
      case 4: s.insert(s.size() - static_cast<size_t>(g.Cislo(0, 12)), "21\r\n"); break;
      default: s.replace(0, s.find('\r'), std::to_string(g.Cislo(-3, 99999))); break;
    }
    if (s.empty()) return s;
    Mesto m;
    Projekt p;
    if (projekt ? CtiTextProjektu(s, p).has_value() : CtiTextMesta(s, m).has_value()) return s;
  }
}

class OdmitnutySoubor : public testy::DocasnaSlozka {
 protected:
  void SetUp() override {
    DocasnaSlozka::SetUp();
    v_.Start();
  }
  // Some state that any change would show: a city, memory, a list, maybe an
  // unfinished definition, the names last used.
  void Priprav(Generator& g) {
    v_.VytvorNovyProjekt(false);
    v_.PrevezmiProjekt({g.GenerujSeznam(), g.GenerujRadky(), g.GenerujMesto()});
    if (g.Obcas(3)) {
      v_.ZpracujRadek("POCHOP NEDOKONCENY" + std::to_string(g.Cislo(0, 999)));
      v_.ZpracujRadek("OPAKUJ");
      v_.ZpracujRadek("KROK");
    }
    // The names last used, as the file dialog remembers them (no such files).
    v_.PrijmiJmeno(RezimDialogu::NacteniProjektu, slozka_, "projekt" + std::to_string(g.Cislo(0, 99)) + ".vok");
    v_.PrijmiJmeno(RezimDialogu::NacteniMesta, slozka_, "mesto" + std::to_string(g.Cislo(0, 99)) + ".mes");
  }

  testy::FalesnyHostitel hostitel_;
  Vokin v_{hostitel_, {.kreslit = false}};
};

TEST_F(OdmitnutySoubor, LeavesTheWholeStateAsItWas) {
  for (int i = 0; i < 1000; ++i) {
    SCOPED_TRACE(Pripad(i));
    Generator g(i);
    Priprav(g);
    const bool projekt = g.Obcas(2);
    const std::string dobry = projekt ? TextProjektu(g.GenerujSeznam(), g.GenerujRadky(), g.GenerujMesto())
                                      : TextMesta(g.GenerujMesto());
    const fs::path cesta = slozka_ / (projekt ? "zly.vok" : "zly.mes");
    Zapis(cesta, Poskod(dobry, g, projekt));
    const size_t zprav = hostitel_.zpravy.size();

    const Stav pred(v_);
    ASSERT_FALSE(projekt ? v_.NactiProjekt(cesta) : v_.NactiMesto(cesta));
    OcekavejStejny(pred, Stav(v_));
    ASSERT_EQ(hostitel_.zpravy.size(), zprav + 1);
    EXPECT_EQ(hostitel_.zpravy.back().druh, DruhZpravy::Chyba);

    // Through the file dialog too; only the name it proposes next is the one
    // typed, as a load through the dialog always remembers it.
    Stav ocekavany(v_);
    (projekt ? ocekavany.jmenoProjektu : ocekavany.jmenoMesta) = cesta.filename().string();
    ASSERT_FALSE(v_.PrijmiJmeno(projekt ? RezimDialogu::NacteniProjektu : RezimDialogu::NacteniMesta, slozka_,
                                cesta.filename().string()));
    OcekavejStejny(ocekavany, Stav(v_));
    if (HasFailure()) return;
  }
}

// Save failures: each case writes a previous file, then a save of other
// contents fails; the previous file stays byte for byte and no file is left
// beside it, with the unnamed temporary file and with the named one used
// where a file system has none.
class NepovedeneUlozeni : public testy::DocasnaSlozka {
 protected:
  void TearDown() override {
    detail::nepojmenovanyDocasny = true;
    if (!pripojeno_.empty()) umount2(pripojeno_.c_str(), MNT_DETACH);
    DocasnaSlozka::TearDown();
  }
  static std::vector<fs::path> Soubory(const fs::path& slozka) {
    std::vector<fs::path> soubory;
    for (const auto& p : fs::directory_iterator(slozka)) soubory.push_back(p.path().filename());
    std::sort(soubory.begin(), soubory.end());
    return soubory;
  }
  // A tmpfs of the given size mounted on a new folder (root only).
  bool PripojMalyDisk(const fs::path& kam, const char* velikost) {
    fs::create_directory(kam);
    if (mount("tmpfs", kam.c_str(), "tmpfs", 0, velikost) != 0) return false;
    pripojeno_ = kam;
    return true;
  }

  fs::path pripojeno_;
};

TEST_F(NepovedeneUlozeni, FullDiskKeepsThePreviousFile) {
  const fs::path disk = slozka_ / "disk";
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  // As root the mount must work: a skip would hide the check in CI.
  ASSERT_TRUE(PripojMalyDisk(disk, "size=256k")) << "mounting a tmpfs: " << std::strerror(errno);

  const fs::path cesta = disk / "a.vok";
  const fs::path plnic = disk / "plnic";
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(Pripad(i));
    Generator g(i);
    detail::nepojmenovanyDocasny = !g.Obcas(3);
    const std::string stary = g.GenerujObsah(40000);
    ASSERT_EQ(ZapisSoubor(cesta, stary), std::nullopt);
    // The disk full to the last block, then a few blocks freed again.
    {
      std::ofstream f(plnic, std::ios::binary);
      const std::string blok(4096, 'x');
      while (f.write(blok.data(), static_cast<std::streamsize>(blok.size()))) {
      }
    }
    const auto uvolneno = static_cast<uintmax_t>(g.Cislo(0, 3) * 4096);
    fs::resize_file(plnic, fs::file_size(plnic) - std::min(uvolneno, fs::file_size(plnic)));
    const std::string novy = std::string(uvolneno + 4097, 'n') + g.GenerujObsah(30000);

    const auto zprava = ZapisSoubor(cesta, novy);
    ASSERT_TRUE(zprava);
    EXPECT_EQ(DoUtf8(*zprava), "Soubor nelze uložit: na disku není místo");
    EXPECT_EQ(Obsah(cesta), stary);
    EXPECT_EQ(Soubory(disk), (std::vector<fs::path>{"a.vok", "plnic"}));
    fs::remove(plnic);
    if (HasFailure()) return;
  }
}

// A file size limit stops the write after a few bytes, even for root; the
// limit is set in a child, so nothing else of the tests runs under it.
TEST_F(NepovedeneUlozeni, WriteCutShortKeepsThePreviousFile) {
  const pid_t dite = fork();
  ASSERT_GE(dite, 0);
  if (dite == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit puvodni{};
    getrlimit(RLIMIT_FSIZE, &puvodni);
    const fs::path cesta = slozka_ / "a.vok";
    for (int i = 0; i < 600; ++i) {
      Generator g(i);
      detail::nepojmenovanyDocasny = !g.Obcas(3);
      const std::string stary = g.GenerujObsah(5000);
      Zapis(cesta, stary);
      const std::string novy = g.GenerujObsah(20000) + "konec";
      rlimit male = puvodni;
      male.rlim_cur = static_cast<rlim_t>(g.Cislo(0, static_cast<int>(novy.size()) - 1));
      setrlimit(RLIMIT_FSIZE, &male);
      const auto zprava = ZapisSoubor(cesta, novy);
      setrlimit(RLIMIT_FSIZE, &puvodni);
      if (!zprava || DoUtf8(*zprava) != "Soubor nelze uložit: soubor je příliš velký" || Obsah(cesta) != stary ||
          Soubory(slozka_) != std::vector<fs::path>{"a.vok"}) {
        std::fprintf(stderr, "failed: %s\n", Pripad(i).c_str());
        _exit(1);
      }
    }
    _exit(0);
  }
  int stav = 0;
  ASSERT_EQ(waitpid(dite, &stav, 0), dite);
  ASSERT_TRUE(WIFEXITED(stav));
  EXPECT_EQ(WEXITSTATUS(stav), 0);
}

TEST_F(NepovedeneUlozeni, ReadOnlyFolderKeepsThePreviousFiles) {
  const fs::path& slozka = slozka_;
  std::vector<std::string> stare;
  for (int i = 0; i < 500; ++i) {
    Generator g(i);
    stare.push_back(g.GenerujObsah(3000));
    Zapis(slozka / (std::to_string(i) + ".vok"), stare.back());
    fs::permissions(slozka / (std::to_string(i) + ".vok"), fs::perms::all);
  }
  const std::vector<fs::path> soubory = Soubory(slozka);
  fs::permissions(slozka,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  const int vysledek = testy::JakoBeznyUzivatel([&] {
    for (int i = 0; i < static_cast<int>(stare.size()); ++i) {
      Generator g(i);
      detail::nepojmenovanyDocasny = !g.Obcas(3);
      const fs::path cesta = slozka / (std::to_string(i) + ".vok");
      const auto zprava = ZapisSoubor(cesta, g.GenerujObsah(3000) + "novy");
      if (!zprava || DoUtf8(*zprava) != "Soubor nelze uložit: do složky nelze zapisovat") {
        std::fprintf(stderr, "failed: %s\n", Pripad(i).c_str());
        return 1;
      }
    }
    return 0;
  });
  fs::permissions(slozka, fs::perms::owner_all);
  EXPECT_EQ(vysledek, 0);
  EXPECT_EQ(Soubory(slozka), soubory);
  for (int i = 0; i < static_cast<int>(stare.size()); ++i) {
    SCOPED_TRACE(Pripad(i));
    ASSERT_EQ(Obsah(slozka / (std::to_string(i) + ".vok")), stare[static_cast<size_t>(i)]);
  }
}

// A save killed at a random moment leaves the previous file or the new one,
// whole. Killed while writing it leaves nothing else (the temporary file has
// no name yet); killed in the instant between naming it and renaming it, or
// where the temporary file is named from the start, it leaves that file, and
// a save in the folder removes it once it is an hour old (made so here). On a tmpfs where root may mount one:
// a disk's fsync costs tens of milliseconds here, and the moment of the kill
// is what varies.
TEST_F(NepovedeneUlozeni, KilledSaveLeavesTheOldOrTheNewFileWhole) {
  fs::path slozka = slozka_;
  if (geteuid() == 0 && PripojMalyDisk(slozka_ / "disk", "size=16m")) slozka = pripojeno_;
  const fs::path cesta = slozka / "a.vok";
  // How long one save takes here, so the kills fall across all of it.
  const std::string vzor(1 << 18, 'v');
  const auto zacatek = std::chrono::steady_clock::now();
  ASSERT_EQ(ZapisSoubor(cesta, vzor), std::nullopt);
  const auto trvani =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - zacatek).count();

  int stareZustalo = 0;
  const int pripadu = slozka == slozka_ ? 40 : 100;
  for (int i = 0; i < pripadu; ++i) {
    SCOPED_TRACE(Pripad(i));
    Generator g(i);
    detail::nepojmenovanyDocasny = !g.Obcas(4);
    const std::string stary = g.GenerujObsah(4000);
    ASSERT_EQ(ZapisSoubor(cesta, stary), std::nullopt);
    ASSERT_EQ(Soubory(slozka), std::vector<fs::path>{"a.vok"});
    const std::string novy = std::string(1 << 18, static_cast<char>('a' + i % 26)) + g.GenerujObsah(100);
    const pid_t dite = fork();
    ASSERT_GE(dite, 0);
    if (dite == 0) _exit(ZapisSoubor(cesta, novy) ? 1 : 0);
    std::this_thread::sleep_for(std::chrono::microseconds(g.Cislo(0, static_cast<int>(trvani * 3 / 2))));
    kill(dite, SIGKILL);
    int stav = 0;
    ASSERT_EQ(waitpid(dite, &stav, 0), dite);

    const std::string ted = Obsah(cesta);
    ASSERT_TRUE(ted == stary || ted == novy) << "a file of " << ted.size() << " bytes";
    stareZustalo += ted == stary;
    for (const fs::path& jmeno : Soubory(slozka)) {
      if (jmeno != "a.vok")
        fs::last_write_time(slozka / jmeno, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
  }
  // Some kills fell before the end of their save: the property was tried.
  EXPECT_GT(stareZustalo, 0);
}

// A shared network folder: another computer's save may be writing its
// temporary file right now, under a process number this computer does not
// run (or, on a cloned computer, one it does). A save removes only temporary
// files untouched for an hour.
TEST_F(NepovedeneUlozeni, ASaveRemovesOnlyTemporaryFilesLeftForAnHour) {
  // A second process's save in progress: its temporary file is fresh, and the
  // process is gone by the time the save here looks.
  const pid_t dite = fork();
  ASSERT_GE(dite, 0);
  if (dite == 0) {
    detail::nepojmenovanyDocasny = false;
    // Killed in the middle: only the temporary file stays.
    rlimit male{8, 8};
    signal(SIGXFSZ, SIG_DFL);
    setrlimit(RLIMIT_FSIZE, &male);
    ZapisSoubor(slozka_ / "jiny.vok", std::string(1000, 'j'));
    _exit(0);
  }
  int stav = 0;
  ASSERT_EQ(waitpid(dite, &stav, 0), dite);
  ASSERT_TRUE(WIFSIGNALED(stav));
  const std::vector<fs::path> cizi = Soubory(slozka_);
  ASSERT_EQ(cizi.size(), 1u);
  ASSERT_TRUE(cizi[0].string().starts_with(".vokin-" + std::to_string(dite) + "-"));

  const auto pred = [](int minut) { return fs::file_time_type::clock::now() - std::chrono::minutes(minut); };
  struct Pripad {
    std::string jmeno;
    int minut;  // since it was last written
    bool zustane;
  };
  const std::vector<Pripad> pripady{
      {".vokin-2147483646-0123456789.tmp", 59, true},  // a pid not running here, recent
      {".vokin-" + std::to_string(getpid()) + "-abcdef0123.tmp", 59, true},
      {".vokin-2147483646-9876543210.tmp", 61, false},  // left over an hour ago
      {".vokin-1-fedcba9876.tmp", 600, false},
      {".vokin-2147483646-012345678.tmp", 600, true},  // other shapes are not ours
      {".vokin-x-0123456789.tmp", 600, true},
      {"vokin-2147483646-0123456789.tmp", 600, true},
  };
  for (const Pripad& p : pripady) {
    Zapis(slozka_ / p.jmeno, "x");
    fs::last_write_time(slozka_ / p.jmeno, pred(p.minut));
  }
  ASSERT_EQ(ZapisSoubor(slozka_ / "a.vok", "novy"), std::nullopt);
  std::vector<fs::path> zustat{cizi[0], "a.vok"};
  for (const Pripad& p : pripady) {
    if (p.zustane) zustat.emplace_back(p.jmeno);
  }
  std::sort(zustat.begin(), zustat.end());
  EXPECT_EQ(Soubory(slozka_), zustat);
}

}  // namespace
}  // namespace vokin
