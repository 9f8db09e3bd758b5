/*
 * Tests the whole-file save and load functions on a real temporary folder. They check that saved
 * bytes read back exactly, and how a missing file, a folder and a missing parent folder are
 * reported. They also check that a save replaces the file by rename, follows a symbolic link and
 * keeps the permissions. Failed saves, whether cut short by a file size limit or refused by a
 * read-only folder, must leave the old file and no temporary file beside it.
 */
#include "files/soubor.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <string>

#include "cp1250.h"
#include "bezny_uzivatel.h"
#include "docasna_slozka.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;

class SouborNaDisku : public testy::DocasnaSlozka {
 protected:
  // Counts only the folder's direct entries, folders included; the tests use it to prove that no
  // temporary file is left next to the target.
  int PocetSouboru() const {
    return static_cast<int>(std::distance(fs::directory_iterator(slozka_), fs::directory_iterator{}));
  }
};

// The length is given explicitly because the literal holds a NUL byte; the lone and paired CR and
// LF bytes catch any line-end translation.
const std::string Binarni("1\r\n\0\xFE\xFF\r\rX\n", 11);

TEST_F(SouborNaDisku, WrittenBytesReadBackExactly) {
  const fs::path cesta = slozka_ / "a.vok";
  ASSERT_EQ(ZapisSoubor(cesta, Binarni), std::nullopt);
  EXPECT_EQ(Obsah(cesta), Binarni);
  const auto precteno = NactiSoubor(cesta);
  EXPECT_EQ(precteno.stav, StavCteni::Precteno);
  EXPECT_EQ(precteno.obsah, Binarni);
  EXPECT_TRUE(SouborExistuje(cesta));
  // No temporary file is left behind.
  EXPECT_EQ(PocetSouboru(), 1);
}

TEST_F(SouborNaDisku, MissingFileCountsAsMissingAFolderIsRefused) {
  EXPECT_EQ(NactiSoubor(slozka_ / "nic.mes").stav, StavCteni::Neexistuje);
  // A name whose parent folder is missing also counts as missing, not as an error.
  EXPECT_EQ(NactiSoubor(slozka_ / "nic" / "x.mes").stav, StavCteni::Neexistuje);
  EXPECT_FALSE(SouborExistuje(slozka_ / "nic.mes"));
  const auto slozka = NactiSoubor(slozka_);
  EXPECT_EQ(slozka.stav, StavCteni::Chyba);
  EXPECT_EQ(DoUtf8(slozka.zprava), "Soubor nelze přečíst: pod tímto jménem je složka");
}

TEST_F(SouborNaDisku, SaveReplacesTheFileAsAWholeByRename) {
  const fs::path cesta = slozka_ / "a.mes";
  const fs::path odkaz = slozka_ / "odkaz.mes";
  Zapis(cesta, "stary obsah, delsi nez novy");
  // The hard link shares the file's inode, so a save that rewrote the file in place would show
  // "novy" through the link too.
  fs::create_hard_link(cesta, odkaz);
  ASSERT_EQ(ZapisSoubor(cesta, "novy"), std::nullopt);
  EXPECT_EQ(Obsah(cesta), "novy");
  // The old file was never opened for writing: a new one took its name.
  EXPECT_EQ(Obsah(odkaz), "stary obsah, delsi nez novy");
  // Two names remain: the new file under the old name and the untouched one under the link.
  EXPECT_EQ(PocetSouboru(), 2);
}

TEST_F(SouborNaDisku, FailedSaveLeavesTheTargetAndNoTemporaryFile) {
  // A folder as the target.
  const fs::path slozkaJakoCil = slozka_ / "cil.mes";
  fs::create_directory(slozkaJakoCil);
  // The file inside shows that the folder's contents survive the refused save.
  Zapis(slozkaJakoCil / "uvnitr", "x");
  auto zprava = ZapisSoubor(slozkaJakoCil, "novy");
  ASSERT_TRUE(zprava);
  EXPECT_EQ(DoUtf8(*zprava), "Soubor nelze uložit: pod tímto jménem je složka");
  EXPECT_TRUE(fs::is_directory(slozkaJakoCil));
  EXPECT_EQ(Obsah(slozkaJakoCil / "uvnitr"), "x");

  // A folder that does not exist.
  zprava = ZapisSoubor(slozka_ / "neni" / "a.mes", "novy");
  ASSERT_TRUE(zprava);
  EXPECT_EQ(DoUtf8(*zprava), "Soubor nelze uložit: složka neexistuje");
  // Only the folder made above remains: the failed save created neither a temporary file nor the
  // missing folder.
  EXPECT_EQ(PocetSouboru(), 1);
}

TEST_F(SouborNaDisku, SavingThroughALinkWritesTheLinkedFile) {
  fs::create_directory(slozka_ / "sdilene");
  const fs::path cil = slozka_ / "sdilene" / "mesto.mes";
  Zapis(cil, "stary");
  const fs::path odkaz = slozka_ / "odkaz.mes";
  fs::create_symlink(cil, odkaz);
  ASSERT_EQ(ZapisSoubor(odkaz, "novy"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(odkaz));
  EXPECT_EQ(Obsah(cil), "novy");
}

TEST_F(SouborNaDisku, ReplacedFileKeepsItsPermissions) {
  const fs::path cesta = slozka_ / "sdileny.vok";
  Zapis(cesta, "stary");
  const auto prava = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                     fs::perms::group_write | fs::perms::others_read;
  fs::permissions(cesta, prava);
  ASSERT_EQ(ZapisSoubor(cesta, "novy"), std::nullopt);
  EXPECT_EQ(Obsah(cesta), "novy");
  EXPECT_EQ(fs::status(cesta).permissions(), prava);
}

TEST_F(SouborNaDisku, WriteFailingHalfwayKeepsTheOldFile) {
  const fs::path cesta = slozka_ / "a.vok";
  Zapis(cesta, "stary");
  // A file size limit makes the write fail after a few bytes, even for root.
  rlimit puvodni{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &puvodni), 0);
  rlimit male = puvodni;
  male.rlim_cur = 16;
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &male), 0);
  const auto zprava = ZapisSoubor(cesta, std::string(100000, 'x'));
  // The limit and the handler are restored before the first ASSERT, which would return from the
  // test early and leave them in force.
  setrlimit(RLIMIT_FSIZE, &puvodni);
  std::signal(SIGXFSZ, signal);

  ASSERT_TRUE(zprava);
  // Only the prefix is checked; the rest of the message depends on how the write failed.
  EXPECT_TRUE(DoUtf8(*zprava).starts_with("Soubor nelze uložit: ")) << DoUtf8(*zprava);
  EXPECT_EQ(Obsah(cesta), "stary");
  EXPECT_EQ(PocetSouboru(), 1);
}

TEST_F(SouborNaDisku, FailedSaveInAReadOnlyFolderKeepsTheOldFile) {
  const fs::path cesta = slozka_ / "a.vok";
  Zapis(cesta, "stary");
  // The file itself is writable by anyone, so only the folder's missing write bit can refuse the
  // save.
  fs::permissions(cesta, fs::perms::all);
  fs::permissions(slozka_,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  // Runs as an ordinary user, because root would pass the folder's permission check. The lambda
  // returns 0 only on the expected message.
  const int vysledek = testy::JakoBeznyUzivatel([&] {
    const auto zprava = ZapisSoubor(cesta, "novy");
    return zprava && DoUtf8(*zprava) == "Soubor nelze uložit: do složky nelze zapisovat" ? 0 : 1;
  });
  fs::permissions(slozka_, fs::perms::owner_all);
  EXPECT_EQ(vysledek, 0);
  EXPECT_EQ(Obsah(cesta), "stary");
  EXPECT_EQ(PocetSouboru(), 1);
}

}  // namespace
}  // namespace vokin
