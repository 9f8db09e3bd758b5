#include "jmena_souboru.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "../cp1250.h"

namespace vokin {

namespace fs = std::filesystem;

namespace {

// One code point of UTF-8 at i; a byte that starts no valid sequence stands
// for itself (shifted out of the way of real characters).
char32_t DalsiZnak(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const int delka = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (delka == 0 || i + static_cast<size_t>(delka) > s.size()) {
    ++i;
    return 0x110000 + b;
  }
  char32_t znak = delka == 1 ? b : b & (0x7F >> delka);
  for (int k = 1; k < delka; ++k) {
    const auto dalsi = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((dalsi & 0xC0) != 0x80) {
      ++i;
      return 0x110000 + b;
    }
    znak = (znak << 6) | (dalsi & 0x3F);
  }
  i += static_cast<size_t>(delka);
  return znak;
}

// The name with every letter the school computers fold (ASCII and the Czech
// letters of Windows-1250) as its capital.
std::u32string BezVelikosti(std::string_view utf8) {
  std::u32string vysledek;
  for (size_t i = 0; i < utf8.size();) {
    char32_t znak = DalsiZnak(utf8, i);
    if (const auto bajt = BajtCp1250(znak)) znak = ZnakCp1250(VelkePismeno(*bajt)).value_or(znak);
    vysledek += znak;
  }
  return vysledek;
}

bool Odpovida(std::u32string_view maska, std::u32string_view jmeno) {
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
  const size_t zacatek = std::min(jmeno.find_first_not_of('/'), jmeno.size());
  return slozka / fs::path(jmeno.substr(zacatek));
}

bool MaskaOdpovida(std::string_view maska, std::string_view jmeno) {
  if (maska == "*.*") return true;
  return Odpovida(BezVelikosti(maska), BezVelikosti(jmeno));
}

bool DrivePodleAbecedy(std::string_view a, std::string_view b) {
  const std::u32string ka = BezVelikosti(a);
  const std::u32string kb = BezVelikosti(b);
  return ka != kb ? ka < kb : a < b;
}

fs::path SlozkaDialogu(const fs::path& pocatecni, const fs::path& domov, bool pocatecniZapisovatelna) {
  if (pocatecni.empty() || pocatecni == "/" || !pocatecniZapisovatelna) return domov.empty() ? pocatecni : domov;
  return pocatecni;
}

std::vector<std::string> MistaProZaka(const std::string& domov, const std::vector<Svazek>& svazky) {
  static constexpr std::array pseudo{"autofs",   "binfmt_misc", "bpf",      "cgroup",   "cgroup2",  "configfs",
                                     "debugfs",  "devpts",      "devtmpfs", "efivarfs", "fusectl",  "hugetlbfs",
                                     "mqueue",   "nsfs",        "overlay",  "proc",     "pstore",   "ramfs",
                                     "rpc_pipefs", "securityfs", "selinuxfs", "squashfs", "sysfs",  "tmpfs",
                                     "tracefs",  "fuse.gvfsd-fuse", "fuse.portal", "nfsd"};
  static constexpr std::array systemove{"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib", "/var/snap"};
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
  std::sort(dalsi.begin(), dalsi.end(), [](const std::string& a, const std::string& b) { return DrivePodleAbecedy(a, b); });
  mista.insert(mista.end(), dalsi.begin(), dalsi.end());
  return mista;
}

}  // namespace vokin
