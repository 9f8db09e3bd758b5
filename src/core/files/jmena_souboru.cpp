/*
 * Handles file names without regard to case through one key, BezVelikosti. It decodes UTF-8, turns
 * each character Windows-1250 holds into its capital, keeps other characters and gives invalid
 * bytes values above U+10FFFF. Masks, comparisons and sorting all use that key. It also picks the
 * dialog's start folder and filters mount points into the drive box.
 */
#include "jmena_souboru.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "../cp1250.h"

namespace vokin {

namespace fs = std::filesystem;

namespace {

// Wildcard match that backtracks only to the last star: on a mismatch that star takes one more
// character. With mask "*b" and name "abb", the first 'b' ends the mask early, so the star is
// widened and the last 'b' matches.
bool OdpovidaVzoru(std::u32string_view maska, std::u32string_view jmeno) {
  size_t m = 0;
  size_t j = 0;
  size_t hvezda = std::u32string_view::npos;
  size_t odkud = 0;
  while (j < jmeno.size()) {
    if (m < maska.size() && (maska[m] == U'?' || maska[m] == jmeno[j])) {
      ++m;
      ++j;
    } else if (m < maska.size() && maska[m] == U'*') {
      hvezda = m++;
      odkud = j;
    } else if (hvezda != std::u32string_view::npos) {
      m = hvezda + 1;
      j = ++odkud;
    } else {
      return false;
    }
  }
  while (m < maska.size() && maska[m] == U'*') ++m;
  return m == maska.size();
}

// Prefix test at a path-component boundary: "/mnt" matches "/mnt/usb" but not "/mntx".
bool ZacinaSlozkou(const std::string& koren, std::string_view slozka) {
  return koren == slozka || (koren.size() > slozka.size() && koren.compare(0, slozka.size(), slozka) == 0 &&
                             koren[slozka.size()] == '/');
}

}  // namespace

bool JmenoVyhovuje(std::string_view jmeno) {
  return !jmeno.empty() && jmeno.find_first_of("*?") == std::string_view::npos;
}

std::string DoplnPriponu(std::string jmeno, std::string_view pripona) {
  if (jmeno.find('.') == std::string::npos) jmeno += pripona;
  return jmeno;
}

fs::path CestaVeSlozce(const fs::path& slozka, std::string_view jmeno) {
  // Leading slashes are stripped because path's operator/ with an absolute right side would
  // replace the folder; "//x" becomes "x".
  const size_t zacatek = std::min(jmeno.find_first_not_of('/'), jmeno.size());
  return slozka / fs::path(jmeno.substr(zacatek));
}

std::u32string BezVelikosti(std::string_view jmeno) {
  std::u32string vysledek;
  vysledek.reserve(jmeno.size());
  for (size_t i = 0; i < jmeno.size();) {
    // Taken before CtiUtf8Prisne moves i.
    const auto bajt = static_cast<unsigned char>(jmeno[i]);
    const auto znak = CtiUtf8Prisne(jmeno, i);
    if (!znak) {
      // A byte that starts no valid sequence stands for itself, out of the way
      // of real characters.
      vysledek += static_cast<char32_t>(0x110000 + bajt);
      continue;
    }
    const auto cp1250 = BajtCp1250(*znak);
    // If the folded byte has no code point, the original character is kept.
    vysledek += cp1250 ? ZnakCp1250(VelkePismeno(*cp1250)).value_or(*znak) : *znak;
  }
  return vysledek;
}

// Only the exact text "*.*" takes the shortcut, since the pattern itself would demand a dot.
Maska::Maska(std::string_view maska) : vse_(maska == "*.*"), vzor_(BezVelikosti(maska)) {
  // A run of stars matches what one star matches, and costs one star's work.
  vzor_.erase(
      std::unique(vzor_.begin(), vzor_.end(), [](char32_t a, char32_t b) { return a == U'*' && b == U'*'; }),
      vzor_.end());
}

bool Maska::Odpovida(std::string_view jmeno) const { return vse_ || OdpovidaVzoru(vzor_, BezVelikosti(jmeno)); }

bool MaskaOdpovida(std::string_view maska, std::string_view jmeno) { return Maska(maska).Odpovida(jmeno); }

bool DrivePodleAbecedy(std::string_view a, std::string_view b) {
  const std::u32string ka = BezVelikosti(a);
  const std::u32string kb = BezVelikosti(b);
  // Raw bytes break ties, so names that differ only in case still get a fixed order.
  return ka != kb ? ka < kb : a < b;
}

void SeradPodleAbecedy(std::vector<std::string>& jmena) {
  // Each name's key once, not once per comparison.
  std::vector<std::pair<std::u32string, std::string>> klice;
  klice.reserve(jmena.size());
  for (std::string& j : jmena) klice.emplace_back(BezVelikosti(j), std::move(j));
  // Pairs sort by key and then by the original name, the same order as DrivePodleAbecedy. Each
  // name in jmena is moved out until the loop below puts it back.
  std::sort(klice.begin(), klice.end());
  for (size_t i = 0; i < jmena.size(); ++i) jmena[i] = std::move(klice[i].second);
}

fs::path SlozkaDialogu(const fs::path& pocatecni, const fs::path& domov, bool pocatecniZapisovatelna) {
  // Home is used when the start is empty, "/" or not writable; an empty home leaves the start as
  // it was.
  if (pocatecni.empty() || pocatecni == "/" || !pocatecniZapisovatelna) return domov.empty() ? pocatecni : domov;
  return pocatecni;
}

// The root always comes first, then home unless it is empty or "/". The other entries are absolute
// mount points whose type is not pseudo and whose path is not under a system folder, unless it is
// also under a removable-media folder ("/run/media/x" is kept despite "/run"). They are
// deduplicated and sorted without regard to case.
std::vector<std::string> MistaProZaka(const std::string& domov, const std::vector<Svazek>& svazky) {
  static constexpr std::array pseudo{
      "autofs",   "binfmt_misc", "bpf",      "cgroup",  "cgroup2",         "configfs",    "debugfs",
      "devpts",   "devtmpfs",    "efivarfs", "fusectl", "hugetlbfs",       "mqueue",      "nsfs",
      "overlay",  "proc",        "pstore",   "ramfs",   "rpc_pipefs",      "securityfs",  "selinuxfs",
      "squashfs", "sysfs",       "tmpfs",    "tracefs", "fuse.gvfsd-fuse", "fuse.portal", "nfsd"};
  static constexpr std::array systemove{"/proc", "/sys",  "/dev",     "/run",
                                        "/boot", "/snap", "/var/lib", "/var/snap"};
  static constexpr std::array prenosne{"/run/media", "/media", "/mnt"};

  std::vector<std::string> mista{"/"};
  if (!domov.empty() && domov != "/") mista.push_back(domov);
  std::vector<std::string> dalsi;
  for (const Svazek& s : svazky) {
    if (s.koren.empty() || s.koren.front() != '/') continue;
    if (std::find(pseudo.begin(), pseudo.end(), s.typ) != pseudo.end()) continue;
    const bool prenosny = std::any_of(prenosne.begin(), prenosne.end(),
                                      [&](std::string_view p) { return ZacinaSlozkou(s.koren, p); });
    const bool systemovy = std::any_of(systemove.begin(), systemove.end(),
                                       [&](std::string_view p) { return ZacinaSlozkou(s.koren, p); });
    if (systemovy && !prenosny) continue;
    if (std::find(mista.begin(), mista.end(), s.koren) != mista.end()) continue;
    if (std::find(dalsi.begin(), dalsi.end(), s.koren) != dalsi.end()) continue;
    dalsi.push_back(s.koren);
  }
  std::sort(dalsi.begin(), dalsi.end(),
            [](const std::string& a, const std::string& b) { return DrivePodleAbecedy(a, b); });
  mista.insert(mista.end(), dalsi.begin(), dalsi.end());
  return mista;
}

}  // namespace vokin
