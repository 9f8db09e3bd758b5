// Hostile names: special files, links to nowhere, files the pupil may not
// write, huge inputs, long names and saves killed halfway. Every device node
// and FIFO is a private one in the test's own folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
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

// A descriptor of the test's own, closed with it.
class Popisovac {
 public:
  explicit Popisovac(int fd) : fd_(fd) {}
  ~Popisovac() {
    if (fd_ >= 0) close(fd_);
  }
  Popisovac(const Popisovac&) = delete;
  Popisovac& operator=(const Popisovac&) = delete;
  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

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

TEST_F(ZvlastniSoubory, TheTerminalToolWritesIntoAFifoWithAReaderAndReadsOnlyOpenDescriptors) {
  const fs::path roura = Fifo("roura");
  Popisovac ctenar(open(roura.c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_TRUE(ctenar);
  ASSERT_EQ(ZapisSoubor(roura, "10\r\n10\r\n", Pristup::IProudy), std::nullopt);
  // Read back through the descriptor's name, as a shell's <(...) hands it over.
  const auto cteni = NactiSoubor("/dev/fd/" + std::to_string(ctenar.fd()), Pristup::IProudy);
  EXPECT_EQ(cteni.stav, StavCteni::Precteno);
  EXPECT_EQ(cteni.obsah, "10\r\n10\r\n");
  // A FIFO named as an input could block forever: refused at once, unopened.
  const auto jmenem = NactiSoubor(roura, Pristup::IProudy);
  EXPECT_EQ(jmenem.stav, StavCteni::Chyba);
  EXPECT_EQ(DoUtf8(jmenem.zprava), "Soubor nelze přečíst: " + NeniObycejny);
  EXPECT_TRUE(fs::is_fifo(roura));
  EXPECT_EQ(PocetSouboru(), 1);
}

TEST_F(ZvlastniSoubory, AFifoWithoutAReaderEndsTheSaveInsteadOfHanging) {
  const fs::path roura = Fifo("roura.mes");
  const auto zprava = ZapisSoubor(roura, "mesto", Pristup::IProudy);
  ASSERT_TRUE(zprava);
  EXPECT_EQ(DoUtf8(*zprava), "Soubor nelze uložit: z roury nikdo nečte");
  EXPECT_TRUE(fs::is_fifo(roura));
}

// "/dev/stdout" with standard output appended to a teacher's log: opening the
// name again would truncate the log, renaming over it would replace it. The
// save goes through the descriptor itself, where it stands.
TEST_F(ZvlastniSoubory, ANameOfAnOpenDescriptorIsWrittenThroughItAndNeverReplaced) {
  const fs::path log = slozka_ / "vysledky.txt";
  Zapis(log, "novak: 0\n");
  struct stat pred {};
  ASSERT_EQ(stat(log.c_str(), &pred), 0);
  Popisovac f(open(log.c_str(), O_WRONLY | O_APPEND));
  ASSERT_TRUE(f);
  for (const std::string& jmeno :
       {"/dev/fd/" + std::to_string(f.fd()), "/proc/self/fd/" + std::to_string(f.fd())}) {
    SCOPED_TRACE(jmeno);
    ASSERT_EQ(ZapisSoubor(jmeno, "[" + jmeno + "]\n", Pristup::IProudy), std::nullopt);
  }
  EXPECT_EQ(Obsah(log), "novak: 0\n[/dev/fd/" + std::to_string(f.fd()) + "]\n[/proc/self/fd/" +
                            std::to_string(f.fd()) + "]\n");
  struct stat po {};
  ASSERT_EQ(stat(log.c_str(), &po), 0);
  EXPECT_EQ(po.st_ino, pred.st_ino);
  EXPECT_EQ(PocetSouboru(), 1);
  // A descriptor that is not open is only a name.
  EXPECT_TRUE(ZapisSoubor("/dev/fd/987", "x", Pristup::IProudy));
  EXPECT_EQ(NactiSoubor("/dev/fd/987", Pristup::IProudy).stav, StavCteni::Neexistuje);
}

TEST_F(ZvlastniSoubory, AnEmptyNameIsCalledSo) {
  for (const Pristup pristup : {Pristup::JenSoubory, Pristup::IProudy}) {
    EXPECT_EQ(DoUtf8(ZapisSoubor("", "x", pristup).value_or("")), "Soubor nelze uložit: chybí jméno souboru");
    EXPECT_EQ(DoUtf8(NactiSoubor("", pristup).zprava), "Soubor nelze přečíst: chybí jméno souboru");
  }
  EXPECT_EQ(DoUtf8(NevhodnyCil("").value_or("")), "Soubor nelze uložit: chybí jméno souboru");
}

TEST_F(ZvlastniSoubory, TheTerminalToolWritesIntoADeviceAndStopsReadingEndlessOnes) {
  if (geteuid() != 0) GTEST_SKIP() << "device nodes can be made by root only";
  const fs::path nic = Zarizeni("null", 3);
  ASSERT_EQ(ZapisSoubor(nic, "cokoli", Pristup::IProudy), std::nullopt);
  EXPECT_TRUE(fs::is_character_file(nic));
  // A device named as an input is refused unopened; given as an open
  // descriptor, an endless one ends at the size limit instead of filling the
  // memory (a small limit here, so the test reads little).
  const fs::path zero = Zarizeni("zero", 5);
  EXPECT_EQ(NactiSoubor(zero, Pristup::IProudy).stav, StavCteni::Chyba);
  Popisovac f(open(zero.c_str(), O_RDONLY));
  ASSERT_TRUE(f);
  const auto nuly = NactiSoubor("/dev/fd/" + std::to_string(f.fd()), Pristup::IProudy, 1 << 20);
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
    return cteni.stav == StavCteni::Chyba && DoUtf8(cteni.zprava) == "Soubor nelze přečíst: přístup odepřen" ? 0
                                                                                                             : 1;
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

// A class folder: the teacher's file, writable by the class's group. The
// pupil cannot give a new file the teacher as owner; the file is still
// replaced by rename (never rewritten in place), keeping its group and mode.
TEST_F(ZvlastniSoubory, AGroupWritableFileOfAnotherUserIsSavedKeepingGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user, made by root";
  fs::permissions(slozka_, fs::perms::all);
  const fs::path cesta = slozka_ / "spolecny.vok";
  Zapis(cesta, "stary obsah, delsi");
  ASSERT_EQ(chown(cesta.c_str(), 0, testy::Nikdo), 0);
  ASSERT_EQ(chmod(cesta.c_str(), 0664), 0);
  EXPECT_EQ(testy::JakoBeznyUzivatel([&] { return ZapisSoubor(cesta, "novy") ? 1 : 0; }), 0);
  struct stat st {};
  ASSERT_EQ(stat(cesta.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, testy::Nikdo);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(Obsah(cesta), "novy");
  EXPECT_EQ(PocetSouboru(), 1);
}

// The same file, and the pupil's own file of a group the pupil is not in (an
// administrator copied it in): a save cut short by the file size limit or a
// full disk leaves it byte for byte.
TEST_F(ZvlastniSoubory, AFailedSaveOfAFileWhoseOwnerCannotBeKeptLeavesItWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "needs files of other users and a tmpfs, made by root";
  fs::permissions(slozka_, fs::perms::all);
  const fs::path disk = slozka_ / "disk";
  fs::create_directory(disk);
  // mode=0777: no sticky bit, as in a class folder.
  ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,mode=0777"), 0)
      << "mounting a small tmpfs: " << std::strerror(errno);
  const std::string stary(20000, 's');
  struct Soubor {
    const char* jmeno;
    uid_t vlastnik;
    gid_t skupina;
  };
  int pripad = 0;
  for (const Soubor& s : {Soubor{"ucitel.vok", 0, testy::Nikdo}, Soubor{"zak.vok", testy::Nikdo, 0}}) {
    for (const bool plnyDisk : {false, true}) {
      SCOPED_TRACE(std::string(s.jmeno) + (plnyDisk ? ", full disk" : ", file size limit"));
      const fs::path cesta = disk / s.jmeno;
      Zapis(cesta, stary);
      ASSERT_EQ(chown(cesta.c_str(), s.vlastnik, s.skupina), 0);
      ASSERT_EQ(chmod(cesta.c_str(), 0666), 0);
      const std::string novy(plnyDisk ? 60000 : 30000, static_cast<char>('a' + pripad++));
      const int vysledek = testy::JakoBeznyUzivatel([&] {
        signal(SIGXFSZ, SIG_IGN);
        if (!plnyDisk) {
          const rlimit male{1000, 1000};
          setrlimit(RLIMIT_FSIZE, &male);
        }
        const auto zprava = ZapisSoubor(cesta, novy);
        if (!zprava) return 1;
        const std::string text = DoUtf8(*zprava);
        return text == (plnyDisk ? "Soubor nelze uložit: na disku není místo"
                                 : "Soubor nelze uložit: soubor je příliš velký")
                   ? 0
                   : 2;
      });
      EXPECT_EQ(vysledek, 0);
      EXPECT_EQ(Obsah(cesta), stary);
      struct stat st {};
      ASSERT_EQ(stat(cesta.c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, s.vlastnik);
      EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator{}), 1);
      fs::remove(cesta);
    }
  }
  umount2(disk.c_str(), MNT_DETACH);
}

// A colleague's grant on the teacher's file stays after a save.
TEST_F(ZvlastniSoubory, AReplacedFileKeepsItsAcl) {
  const fs::path cesta = slozka_ / "sdileny.vok";
  Zapis(cesta, "stary");
  // The kernel's form of an ACL: owner rw, user 65534 rw, group r, mask rw, others r.
  struct Polozka {
    uint16_t znacka, prava;
    uint32_t id;
  };
  const Polozka polozky[] = {
      {0x01, 6, ~0u}, {0x02, 6, testy::Nikdo}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
  std::string acl(4, '\0');
  acl[0] = 2;  // version
  for (const Polozka& p : polozky) acl.append(reinterpret_cast<const char*>(&p), sizeof p);
  if (setxattr(cesta.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "no ACLs on this file system: " << std::strerror(errno);
  }
  for (const bool nepojmenovany : {true, false}) {
    detail::nepojmenovanyDocasny = nepojmenovany;
    ASSERT_EQ(ZapisSoubor(cesta, "novy"), std::nullopt);
    std::string ted(acl.size() + 64, '\0');
    const ssize_t n = getxattr(cesta.c_str(), "system.posix_acl_access", ted.data(), ted.size());
    ASSERT_GT(n, 0) << std::strerror(errno);
    ted.resize(static_cast<size_t>(n));
    EXPECT_EQ(ted, acl);
  }
  detail::nepojmenovanyDocasny = true;
  EXPECT_EQ(Obsah(cesta), "novy");
}

TEST_F(ZvlastniSoubory, ALongestNameSaves) {
  for (const bool nepojmenovany : {true, false}) {
    detail::nepojmenovanyDocasny = nepojmenovany;
    std::string jmeno(251, nepojmenovany ? 'a' : 'b');
    jmeno += ".vok";
    const fs::path cesta = slozka_ / jmeno;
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
  EXPECT_EQ(fs::status(cesta).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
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
