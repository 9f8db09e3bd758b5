// Hostile names: special files, links to nowhere, files the pupil may not
// write, huge inputs, long names and saves killed halfway. Every device node
// and FIFO is a private one in the test's own folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "bezny_uzivatel.h"
#include "cp1250.h"
#include "docasna_slozka.h"
#include "files/soubor.h"

namespace vokin {
namespace {

namespace fs = std::filesystem;

const std::string NeniObycejny = "pod tímto jménem není obyčejný soubor";

class ZvlastniSoubory : public testy::DocasnaSlozka {
 protected:
  int PocetSouboru() const {
    return static_cast<int>(std::distance(fs::directory_iterator(slozka_), fs::directory_iterator{}));
  }
  fs::path Fifo(const char* jmeno) {
    const fs::path p = slozka_ / jmeno;
    EXPECT_EQ(mkfifo(p.c_str(), 0666), 0);
    return p;
  }
  // A private character device (1, minor): 3 is null, 5 is zero. Root only.
  fs::path Zarizeni(const char* jmeno, unsigned minor) {
    const fs::path p = slozka_ / jmeno;
    EXPECT_EQ(mknod(p.c_str(), S_IFCHR | 0666, makedev(1, minor)), 0);
    return p;
  }
};

TEST_F(ZvlastniSoubory, FifoAndDeviceAreNeitherReplacedNorOpenedByTheApplication) {
  std::vector<fs::path> zvlastni{Fifo("roura.vok")};
  if (geteuid() == 0) {
    zvlastni.push_back(Zarizeni("nula.vok", 3));
    zvlastni.push_back(Zarizeni("nuly.mes", 5));
  }
  const fs::path odkaz = slozka_ / "odkaz.vok";
  fs::create_symlink(zvlastni.back(), odkaz);
  zvlastni.push_back(odkaz);

  for (const fs::path& p : zvlastni) {
    SCOPED_TRACE(p.filename().string());
    const auto nevhodny = NevhodnyCil(p);
    ASSERT_TRUE(nevhodny);
    EXPECT_EQ(DoUtf8(*nevhodny), "Soubor nelze uložit: " + NeniObycejny);
    const auto zapis = ZapisSoubor(p, "novy");
    ASSERT_TRUE(zapis);
    EXPECT_EQ(DoUtf8(*zapis), "Soubor nelze uložit: " + NeniObycejny);
    // A FIFO without a writer returns at once; /dev/zero is not read at all.
    const auto cteni = NactiSoubor(p);
    EXPECT_EQ(cteni.stav, StavCteni::Chyba);
    EXPECT_EQ(DoUtf8(cteni.zprava), "Soubor nelze přečíst: " + NeniObycejny);
  }
  EXPECT_TRUE(fs::is_fifo(zvlastni[0]));
  if (geteuid() == 0) {
    EXPECT_TRUE(fs::is_character_file(zvlastni[1]));
    EXPECT_TRUE(fs::is_character_file(zvlastni[2]));
  }
  EXPECT_TRUE(fs::is_symlink(odkaz));
  EXPECT_EQ(PocetSouboru(), static_cast<int>(zvlastni.size()));
}

TEST_F(ZvlastniSoubory, TheTerminalToolWritesAndReadsAPipeAsAStream) {
  const fs::path roura = Fifo("roura");
  std::string prijato;
  std::thread ctenar([&] { prijato = NactiSoubor(roura, Pristup::IProudy).obsah; });
  ASSERT_EQ(ZapisSoubor(roura, "10\r\n10\r\n", Pristup::IProudy), std::nullopt);
  ctenar.join();
  EXPECT_EQ(prijato, "10\r\n10\r\n");
  EXPECT_TRUE(fs::is_fifo(roura));
  EXPECT_EQ(PocetSouboru(), 1);
}

TEST_F(ZvlastniSoubory, TheTerminalToolWritesIntoADeviceAndStopsReadingEndlessOnes) {
  if (geteuid() != 0) GTEST_SKIP() << "device nodes can be made by root only";
  const fs::path nic = Zarizeni("null", 3);
  ASSERT_EQ(ZapisSoubor(nic, "cokoli", Pristup::IProudy), std::nullopt);
  EXPECT_TRUE(fs::is_character_file(nic));
  // An endless device ends at the size limit instead of filling the memory
  // (a small limit here, so the test reads little).
  const auto nuly = NactiSoubor(Zarizeni("zero", 5), Pristup::IProudy, 1 << 20);
  EXPECT_EQ(nuly.stav, StavCteni::Chyba);
  EXPECT_EQ(DoUtf8(nuly.zprava), "Soubor nelze přečíst: soubor je příliš velký");
  EXPECT_TRUE(nuly.obsah.empty());
}

TEST_F(ZvlastniSoubory, AFileAboveTheSizeLimitIsRefusedUnread) {
  const fs::path velky = slozka_ / "velky.vok";
  Zapis(velky, "");
  fs::resize_file(velky, NejvetsiSoubor + 1);  // sparse: costs no disk
  const auto cteni = NactiSoubor(velky);
  EXPECT_EQ(cteni.stav, StavCteni::Chyba);
  EXPECT_EQ(DoUtf8(cteni.zprava), "Soubor nelze přečíst: soubor je příliš velký");
}

TEST_F(ZvlastniSoubory, SavingThroughADanglingLinkIsRefused) {
  const fs::path doNiceho = slozka_ / "odkaz.vok";
  fs::create_symlink(slozka_ / "neni.vok", doNiceho);
  const fs::path doSlozky = slozka_ / "odkaz.mes";
  fs::create_symlink(slozka_ / "neni" / "x.mes", doSlozky);
  for (const fs::path& odkaz : {doNiceho, doSlozky}) {
    SCOPED_TRACE(odkaz.filename().string());
    const auto nevhodny = NevhodnyCil(odkaz);
    ASSERT_TRUE(nevhodny);
    EXPECT_EQ(DoUtf8(*nevhodny), "Soubor nelze uložit: odkaz vede na soubor, který neexistuje");
    const auto zapis = ZapisSoubor(odkaz, "novy");
    ASSERT_TRUE(zapis);
    EXPECT_EQ(*zapis, *nevhodny);
    EXPECT_TRUE(fs::is_symlink(odkaz));
    EXPECT_TRUE(SouborExistuje(odkaz));
  }
  EXPECT_FALSE(fs::exists(slozka_ / "neni.vok"));
  EXPECT_EQ(PocetSouboru(), 2);
}

TEST_F(ZvlastniSoubory, AFileWithoutWritePermissionIsNotReplaced) {
  fs::permissions(slozka_, fs::perms::all);
  const fs::path cesta = slozka_ / "ucitel.vok";
  Zapis(cesta, "stary");
  fs::permissions(cesta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int vysledek = testy::JakoBeznyUzivatel([&] {
    const auto zprava = ZapisSoubor(cesta, "novy");
    if (!zprava) return 1;
    return DoUtf8(*zprava) == "Soubor nelze uložit: přístup odepřen" ? 0 : 2;
  });
  EXPECT_EQ(vysledek, 0);
  EXPECT_EQ(Obsah(cesta), "stary");
  EXPECT_EQ(PocetSouboru(), 1);
}

TEST_F(ZvlastniSoubory, AFileThatCannotBeReadIsNotCalledMissing) {
  fs::permissions(slozka_, fs::perms::all);
  const fs::path cesta = slozka_ / "tajny.vok";
  Zapis(cesta, "obsah");
  fs::permissions(cesta, fs::perms::none);
  EXPECT_TRUE(SouborExistuje(cesta));
  const int vysledek = testy::JakoBeznyUzivatel([&] {
    const auto cteni = NactiSoubor(cesta);
    return cteni.stav == StavCteni::Chyba && DoUtf8(cteni.zprava) == "Soubor nelze přečíst: přístup odepřen" ? 0 : 1;
  });
  EXPECT_EQ(vysledek, 0);
}

TEST_F(ZvlastniSoubory, RootSavingAPupilsFileKeepsItsOwnerAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can save another user's file";
  const fs::path cesta = slozka_ / "zak.vok";
  Zapis(cesta, "stary");
  ASSERT_EQ(chown(cesta.c_str(), testy::Nikdo, testy::Nikdo), 0);
  ASSERT_EQ(chmod(cesta.c_str(), 0640), 0);
  ASSERT_EQ(ZapisSoubor(cesta, "novy"), std::nullopt);
  struct stat st {};
  ASSERT_EQ(stat(cesta.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, testy::Nikdo);
  EXPECT_EQ(st.st_gid, testy::Nikdo);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Obsah(cesta), "novy");
}

TEST_F(ZvlastniSoubory, AGroupWritableFileOfAnotherUserKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user, made by root";
  fs::permissions(slozka_, fs::perms::all);
  const fs::path cesta = slozka_ / "spolecny.vok";
  Zapis(cesta, "stary obsah, delsi");
  ASSERT_EQ(chown(cesta.c_str(), 0, testy::Nikdo), 0);
  ASSERT_EQ(chmod(cesta.c_str(), 0664), 0);
  // nobody may write the file through its group but cannot give a new file
  // root as its owner: the contents are rewritten in place.
  EXPECT_EQ(testy::JakoBeznyUzivatel([&] { return ZapisSoubor(cesta, "novy") ? 1 : 0; }), 0);
  struct stat st {};
  ASSERT_EQ(stat(cesta.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(Obsah(cesta), "novy");
  EXPECT_EQ(PocetSouboru(), 1);
}

TEST_F(ZvlastniSoubory, ALongestNameSaves) {
  for (const bool nepojmenovany : {true, false}) {
    detail::nepojmenovanyDocasny = nepojmenovany;
    const fs::path cesta = slozka_ / (std::string(251, nepojmenovany ? 'a' : 'b') + ".vok");
    EXPECT_EQ(ZapisSoubor(cesta, "1"), std::nullopt);
    EXPECT_EQ(ZapisSoubor(cesta, "2"), std::nullopt);
    EXPECT_EQ(Obsah(cesta), "2");
  }
  detail::nepojmenovanyDocasny = true;
  EXPECT_EQ(PocetSouboru(), 2);
}

TEST_F(ZvlastniSoubory, WithoutUnnamedTemporaryFilesSavesStillReplaceAndCleanUp) {
  detail::nepojmenovanyDocasny = false;
  const fs::path cesta = slozka_ / "usb.mes";
  Zapis(cesta, "stary");
  fs::permissions(cesta, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ZapisSoubor(cesta, "novy"), std::nullopt);
  EXPECT_EQ(Obsah(cesta), "novy");
  EXPECT_EQ(fs::status(cesta).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(ZapisSoubor(slozka_ / "neni" / "x.mes", "novy"));
  detail::nepojmenovanyDocasny = true;
  EXPECT_EQ(PocetSouboru(), 1);
}

TEST_F(ZvlastniSoubory, ASaveKilledMidWriteLeavesOnlyTheOldFile) {
  const fs::path cesta = slozka_ / "prace.vok";
  Zapis(cesta, "stary");
  const std::string velky(64 << 20, 'x');
  for (int pokus = 0; pokus < 10; ++pokus) {
    const pid_t dite = fork();
    ASSERT_GE(dite, 0);
    if (dite == 0) {
      ZapisSoubor(cesta, velky);
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + pokus * 3));
    kill(dite, SIGKILL);
    int stav = 0;
    waitpid(dite, &stav, 0);
    if (WIFSIGNALED(stav)) {
      EXPECT_EQ(Obsah(cesta), "stary");
    }
    EXPECT_EQ(PocetSouboru(), 1) << "after a kill " << 1 + pokus * 3 << " ms into the save";
    Zapis(cesta, "stary");
  }
}

}  // namespace
}  // namespace vokin
