// What the file dialog makes of a typed name, and what its lists and drive box show.
#include "files/jmena_souboru.h"
#include "files/nazvy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vokin {
namespace {

namespace fs = std::filesystem;

// Only the empty name and names with * or ? fail; dots, backslashes, a lone space and Czech
// letters all pass.
TEST(JmenaSouboru, NameCheck) {
  for (const char* dobre : {"a", "Prog1", "..\\x", " ", "město 1.mes"}) EXPECT_TRUE(JmenoVyhovuje(dobre)) << dobre;
  for (const char* spatne : {"", "*.vok", "a?", "?", "x*"}) EXPECT_FALSE(JmenoVyhovuje(spatne)) << spatne;
}

// A typed name, the dialog's default extension and folder, and the full path expected from them.
struct Pripad {
  const char* napsano;
  const char* pripona;
  const char* slozka;
  const char* cesta;
};

class TvorbaCesty : public ::testing::TestWithParam<Pripad> {};

// Typed name -> path: "\" as "/", the default extension only for a name
// without any dot, and the name always below the dialog's folder.
TEST_P(TvorbaCesty, FolderAndTypedName) {
  const Pripad& p = GetParam();
  // The steps run in the dialog's order: backslashes become slashes, the extension is added, and
  // only then is the result placed under the folder.
  EXPECT_EQ(CestaVeSlozce(p.slozka, DoplnPriponu(NativniCesta(p.napsano).string(), p.pripona)).string(), p.cesta);
}

// A trailing dot counts as a dot, so konec. gets no extension, and a dot in a folder name, as in
// verze.2, blocks it too; absolute and double-backslash names still land below the folder, and ..
// stays in the path unresolved.
INSTANTIATE_TEST_SUITE_P(Jmena, TvorbaCesty,
                         ::testing::Values(Pripad{"Prog1", ".vok", "/home/zak", "/home/zak/Prog1.vok"},
                                           Pripad{"Prog1", ".vok", "/home/zak/", "/home/zak/Prog1.vok"},
                                           Pripad{"mesto.txt", ".mes", "/home/zak", "/home/zak/mesto.txt"},
                                           Pripad{"konec.", ".vok", "/home/zak", "/home/zak/konec."},
                                           Pripad{"..\\x", ".vok", "/home/zak/a", "/home/zak/a/../x"},
                                           Pripad{"ulohy\\mesto", ".mes", "/home/zak",
                                                  "/home/zak/ulohy/mesto.mes"},
                                           Pripad{"verze.2/mesto", ".mes", "/home/zak", "/home/zak/verze.2/mesto"},
                                           Pripad{"/etc/x", ".mes", "/home/zak", "/home/zak/etc/x.mes"},
                                           Pripad{"\\\\server\\x", ".vok", "/home/zak", "/home/zak/server/x.vok"},
                                           Pripad{"Mesto1", ".mes", "/", "/Mesto1.mes"},
                                           Pripad{"Šnek žlutý", ".vok", "/home/zak", "/home/zak/Šnek žlutý.vok"}));

TEST(JmenaSouboru, MasksMatchWithoutRegardToCase) {
  struct {
    const char* maska;
    const char* jmeno;
    bool odpovida;
  } const pripady[] = {
      {"*.vok", "prog1.vok", true},
      {"*.vok", "PROG1.VOK", true},
      {"*.VOK", "Prog1.Vok", true},
      {"*.vok", "prog1.vok.bak", false},
      {"*.vok", "prog1.mes", false},
      {"*.*", "README", true},
      {"*.*", "a.b", true},
      {"*", "cokoli", true},
      {"p?og*.vok", "PROG1.vok", true},
      {"p?og*.vok", "pog1.vok", false},
      {"*.mes", "MĚSTO.MES", true},
      {"město*", "MĚSTO1.mes", true},
      {"č*", "Čáp.vok", true},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbYcZ", false},
      {"**.vok", "a.vok", true},
      {"a***b", "ab", true},
      {"a**?", "a", false},
      {"*ú*", "\xFAloha.vok", false},  // a byte that is no UTF-8 is no letter
  };
  // Case is folded for Czech letters as well as ASCII; a run of stars acts as one star, and ?
  // needs exactly one character, so a**? fails on a.
  for (const auto& p : pripady)
    EXPECT_EQ(MaskaOdpovida(p.maska, p.jmeno), p.odpovida) << p.maska << " " << p.jmeno;
}

TEST(JmenaSouboru, ListsSortWithoutRegardToCase) {
  // Case is ignored, Č sorts after C, and b.vok comes before B2.vok because the dot sorts before
  // the digit; of two names equal but for case, the capital comes first.
  std::vector<std::string> jmena{"b.vok", "A.vok", "Č.vok", "a.vok", "C.vok", "B2.vok"};
  const std::vector<std::string> poradi{"A.vok", "a.vok", "b.vok", "B2.vok", "C.vok", "Č.vok"};
  std::vector<std::string> serazena = jmena;
  SeradPodleAbecedy(serazena);
  EXPECT_EQ(serazena, poradi);
  // The comparer used with std::sort must give the same order as the sorting helper.
  std::sort(jmena.begin(), jmena.end(),
            [](const std::string& a, const std::string& b) { return DrivePodleAbecedy(a, b); });
  EXPECT_EQ(jmena, poradi);
}

TEST(JmenaSouboru, DialogOpensInHomeWhenStartedFromADesktopMenu) {
  // In these cases a false flag always gives home, and a true flag keeps the given folder unless
  // it is root or empty.
  EXPECT_EQ(SlozkaDialogu("/home/zak/vokin", "/home/zak", true), "/home/zak/vokin");
  EXPECT_EQ(SlozkaDialogu("/", "/home/zak", true), "/home/zak");
  EXPECT_EQ(SlozkaDialogu("/usr/share/vokin", "/home/zak", false), "/home/zak");
  EXPECT_EQ(SlozkaDialogu("", "/home/zak", true), "/home/zak");
}

TEST(JmenaSouboru, DriveBoxListsPlacesAPupilCanReach) {
  // Mounts as the system lists them, including kernel, runtime, snap, boot and container entries
  // and a repeated USB stick.
  const std::vector<Svazek> svazky{{"/", "ext4"},
                                   {"/proc", "proc"},
                                   {"/sys", "sysfs"},
                                   {"/dev", "devtmpfs"},
                                   {"/run", "tmpfs"},
                                   {"/run/user/1000", "tmpfs"},
                                   {"/snap/core/1", "squashfs"},
                                   {"/boot/efi", "vfat"},
                                   {"/media/zak/USB", "vfat"},
                                   {"/run/media/zak/DISK", "exfat"},
                                   {"/home", "ext4"},
                                   {"/data", "xfs"},
                                   {"/mnt/skola", "nfs4"},
                                   {"/media/zak/USB", "vfat"},
                                   {"/sys/fs/cgroup", "cgroup2"},
                                   {"/var/lib/docker/x", "ext4"},
                                   {"/", "overlay"}};
  // Root comes first, then the user's home, then the other places in alphabetical order, each
  // once; /proc, /sys, /dev, /run, /run/user/1000, /snap, /boot/efi, the cgroup mount and the
  // docker path are left out.
  EXPECT_EQ(MistaProZaka("/home/zak", svazky),
            (std::vector<std::string>{"/", "/home/zak", "/data", "/home", "/media/zak/USB", "/mnt/skola",
                                      "/run/media/zak/DISK"}));
  // With no mounts at all root is still offered, and a home equal to root is not listed twice.
  EXPECT_EQ(MistaProZaka("/", {}), (std::vector<std::string>{"/"}));
}

}  // namespace
}  // namespace vokin
