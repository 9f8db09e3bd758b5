#include "soubor.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#ifndef __EMSCRIPTEN__
#include <sys/xattr.h>
#endif
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "../cp1250.h"

namespace vokin {

namespace detail {
bool nepojmenovanyDocasny = true;
}  // namespace detail

namespace {

namespace fs = std::filesystem;

// Causes of Vokin's own beside the system's error numbers.
constexpr int NeniObycejny = -1;
constexpr int VisiciOdkaz = -2;
constexpr int SlozkaBezZapisu = -3;
constexpr int ZadneJmeno = -4;
constexpr int NikdoNecte = -5;

// The pupil reads Czech: the usual causes in Czech, anything rarer in the
// system's own words.
std::string PopisChyby(int cislo) {
  switch (cislo) {
    case NeniObycejny: return "pod tímto jménem není obyčejný soubor";
    case VisiciOdkaz: return "odkaz vede na soubor, který neexistuje";
    case SlozkaBezZapisu: return "do složky nelze zapisovat";
    case ZadneJmeno: return "chybí jméno souboru";
    case NikdoNecte: return "z roury nikdo nečte";
    case ENOENT: return "složka neexistuje";
    case EACCES:
    case EPERM: return "přístup odepřen";
    case ENOSPC: return "na disku není místo";
    case EDQUOT: return "je vyčerpána kvóta disku";
    case EROFS: return "disk je jen pro čtení";
    case EISDIR: return "pod tímto jménem je složka";
    case ENOTDIR: return "část cesty není složka";
    case ENAMETOOLONG: return "jméno je příliš dlouhé";
    case EFBIG: return "soubor je příliš velký";
    case ELOOP: return "příliš mnoho odkazů za sebou";
    case EIO: return "chyba vstupu nebo výstupu";
    default: return std::generic_category().message(cislo);
  }
}

Text NelzeUlozit(int cislo) { return ZUtf8("Soubor nelze uložit: " + PopisChyby(cislo)); }
Text NelzePrecist(int cislo) { return ZUtf8("Soubor nelze přečíst: " + PopisChyby(cislo)); }

int PosledniChyba() { return errno != 0 ? errno : EIO; }

// An open file descriptor, closed with its owner.
class Popisovac {
 public:
  explicit Popisovac(int fd = -1) : fd_(fd) {}
  ~Popisovac() {
    if (fd_ >= 0) close(fd_);
  }
  Popisovac(Popisovac&& jiny) noexcept : fd_(std::exchange(jiny.fd_, -1)) {}
  Popisovac& operator=(Popisovac&& jiny) noexcept {
    std::swap(fd_, jiny.fd_);
    return *this;
  }
  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // close can still report a delayed write error.
  int Zavri() { return close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

bool ZapisVse(int fd, const std::string& obsah) {
  size_t hotovo = 0;
  while (hotovo < obsah.size()) {
    const ssize_t n = write(fd, obsah.data() + hotovo, obsah.size() - hotovo);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    hotovo += static_cast<size_t>(n);
  }
  return true;
}

constexpr std::string_view ZacatekDocasneho = ".vokin-";
constexpr std::string_view KonecDocasneho = ".tmp";
constexpr size_t NahodnychZnaku = 10;

// A short name no other file has: it fits beside any target name, however
// long. The process number and a random token together keep it apart from the
// names of other saves, also those of computers cloned from one image that
// share a folder on the network.
std::string NahodneJmeno() {
  static std::random_device nahoda;
  static const char cislice[] = "0123456789abcdef";
  std::string jmeno = std::string(ZacatekDocasneho) + std::to_string(getpid()) + "-";
  for (size_t i = 0; i < NahodnychZnaku; ++i) jmeno += cislice[nahoda() % 16];
  return jmeno + std::string(KonecDocasneho);
}

// Whether the name is one NahodneJmeno makes.
bool JeDocasne(std::string_view jmeno) {
  if (!jmeno.starts_with(ZacatekDocasneho) || !jmeno.ends_with(KonecDocasneho)) return false;
  jmeno.remove_prefix(ZacatekDocasneho.size());
  jmeno.remove_suffix(KonecDocasneho.size());
  pid_t proces = 0;
  const auto [konec, chyba] = std::from_chars(jmeno.data(), jmeno.data() + jmeno.size(), proces);
  const std::string_view zbytek(konec, static_cast<size_t>(jmeno.data() + jmeno.size() - konec));
  return chyba == std::errc() && proces > 0 && zbytek.size() == NahodnychZnaku + 1 && zbytek[0] == '-' &&
         zbytek.find_first_not_of("0123456789abcdef", 1) == std::string_view::npos;
}

// A save killed between naming its file and renaming it (or, without an
// unnamed temporary file, at any time) cannot remove that file itself. Nothing
// tells such a file from one that another computer's save is writing right now
// into a shared folder (process numbers and even machine ids repeat across
// cloned computers), so only a file untouched for an hour is taken as left over.
constexpr auto StariOpusteneho = std::chrono::hours(1);

void UklidOpustene(int adresar) {
  const int kopie = dup(adresar);
  if (kopie < 0) return;
  DIR* slozka = fdopendir(kopie);
  if (slozka == nullptr) {
    close(kopie);
    return;
  }
  const auto hranice = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - StariOpusteneho);
  std::vector<std::string> opustene;
  while (const dirent* polozka = readdir(slozka)) {
    struct stat st {};
    if (JeDocasne(polozka->d_name) && fstatat(adresar, polozka->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) && st.st_mtime < hranice) {
      opustene.emplace_back(polozka->d_name);
    }
  }
  closedir(slozka);
  for (const std::string& jmeno : opustene) unlinkat(adresar, jmeno.c_str(), 0);
}

// The new contents before they take the target's place. Where the file system
// offers it the file has no name until it is complete, so a save killed
// mid-write leaves nothing behind; elsewhere (a USB stick's FAT) it has a short
// hidden name that is removed on every failure.
class Docasny {
 public:
  Docasny(int adresar, mode_t prava) : adresar_(adresar) {
    if (detail::nepojmenovanyDocasny) {
      soubor_ = Popisovac(openat(adresar, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, prava));
      if (soubor_) return;
    }
    for (int pokus = 0; pokus < 16; ++pokus) {
      jmeno_ = NahodneJmeno();
      soubor_ = Popisovac(openat(adresar, jmeno_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prava));
      if (soubor_) return;
      chyba_ = PosledniChyba();
      jmeno_.clear();
      if (chyba_ != EEXIST) return;
    }
  }
  ~Docasny() {
    if (!jmeno_.empty()) unlinkat(adresar_, jmeno_.c_str(), 0);
  }
  Docasny(const Docasny&) = delete;
  Docasny& operator=(const Docasny&) = delete;

  int fd() const { return soubor_.fd(); }
  // 0 when the file is open, else why it could not be made.
  int Chyba() const { return soubor_ ? 0 : chyba_; }
  int Zavri() { return soubor_.Zavri(); }

  // Gives the written file the name cil (replacing what was there); 0 or the error.
  int Umisti(const std::string& cil, bool cilExistuje) {
    if (jmeno_.empty()) {
      // Straight to a free target name: no name ever shows a half-written file.
      if (!cilExistuje) {
        const int chyba = Pojmenuj(cil);
        if (chyba != EEXIST) return chyba;
      }
      for (int pokus = 0; pokus < 16; ++pokus) {
        const std::string jmeno = NahodneJmeno();
        const int chyba = Pojmenuj(jmeno);
        if (chyba == EEXIST) continue;
        if (chyba != 0) return chyba;
        jmeno_ = jmeno;
        break;
      }
      if (jmeno_.empty()) return EEXIST;
    }
    if (renameat(adresar_, jmeno_.c_str(), adresar_, cil.c_str()) != 0) return PosledniChyba();
    jmeno_.clear();
    return 0;
  }

 private:
  int Pojmenuj(const std::string& jmeno) {
    const std::string proc = "/proc/self/fd/" + std::to_string(soubor_.fd());
    if (linkat(AT_FDCWD, proc.c_str(), adresar_, jmeno.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return PosledniChyba();
    // No /proc mounted: the descriptor itself (allowed to root).
    if (linkat(soubor_.fd(), "", adresar_, jmeno.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return PosledniChyba();
  }

  int adresar_;
  Popisovac soubor_;
  std::string jmeno_;  // empty while the file has no name
  int chyba_ = EIO;
};

// The ACL of the replaced file, where its file system keeps one: a teacher's
// grant to a colleague survives a pupil's save.
void PrevezmiAcl(const fs::path& puvodni, int novy) {
#ifdef __EMSCRIPTEN__
  // No extended attributes there, hence no ACL to keep.
  (void)puvodni;
  (void)novy;
#else
  constexpr const char* AclPristupu = "system.posix_acl_access";
  std::vector<char> acl(256);
  for (;;) {
    const ssize_t n = getxattr(puvodni.c_str(), AclPristupu, acl.data(), acl.size());
    if (n >= 0) {
      fsetxattr(novy, AclPristupu, acl.data(), static_cast<size_t>(n), 0);
      return;
    }
    if (errno != ERANGE || acl.size() > (1u << 20)) return;  // none, or no ACLs on this file system
    acl.resize(acl.size() * 4);
  }
#endif
}

// Names that lead to a descriptor the tool already holds open ("-" is standard
// input when reading and standard output when writing). Opening /dev/stdout
// again by name would truncate the file that standard output appends to, so
// such a name is written and read through the descriptor itself.
std::optional<int> OtevrenyPopisovac(const fs::path& cesta, bool zapis) {
  const std::string& jmeno = cesta.native();
  int fd = -1;
  if (jmeno == "-") {
    fd = zapis ? STDOUT_FILENO : STDIN_FILENO;
  } else if (jmeno == "/dev/stdin") {
    fd = STDIN_FILENO;
  } else if (jmeno == "/dev/stdout") {
    fd = STDOUT_FILENO;
  } else if (jmeno == "/dev/stderr") {
    fd = STDERR_FILENO;
  } else {
    for (const std::string_view zacatek : {"/dev/fd/", "/proc/self/fd/"}) {
      if (!jmeno.starts_with(zacatek)) continue;
      const char* cisla = jmeno.data() + zacatek.size();
      const char* konec = jmeno.data() + jmeno.size();
      const auto [kde, chyba] = std::from_chars(cisla, konec, fd);
      if (chyba != std::errc() || kde != konec || cisla == konec) fd = -1;
    }
  }
  if (fd < 0) return std::nullopt;
  const int stav = fcntl(fd, F_GETFL);
  if (stav < 0) return std::nullopt;  // not open: the name is taken as any other
  return fd;
}

bool CtiVse(int fd, std::string& obsah, std::uintmax_t nejvic, int& chyba) {
  char blok[65536];
  for (;;) {
    const ssize_t n = read(fd, blok, sizeof blok);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      chyba = PosledniChyba();
      return false;
    }
    if (n == 0) return true;
    if (obsah.size() + static_cast<size_t>(n) > nejvic) {
      chyba = EFBIG;
      return false;
    }
    obsah.append(blok, static_cast<size_t>(n));
  }
}

// How long a save into a FIFO waits for a reader: a teacher's loop whose
// reader never comes ends with a message instead of hanging.
constexpr int CekaniNaCtenare = 3000;  // ms
constexpr int KrokCekani = 50;         // ms

// A pipe or a device named to the terminal tool: written as a stream. A FIFO
// is opened without blocking, so a missing reader cannot hang the tool.
std::optional<Text> ZapisDoProudu(const fs::path& cesta, const std::string& obsah) {
  Popisovac f;
  for (int cekano = 0;; cekano += KrokCekani) {
    f = Popisovac(open(cesta.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (f || errno != ENXIO) break;
    if (cekano >= CekaniNaCtenare) return NelzeUlozit(NikdoNecte);
    poll(nullptr, 0, KrokCekani);
  }
  if (!f) return NelzeUlozit(PosledniChyba());
  // Once a reader is there, the writing may wait for it as a pipe does.
  const int stav = fcntl(f.fd(), F_GETFL);
  if (stav >= 0) fcntl(f.fd(), F_SETFL, stav & ~O_NONBLOCK);
  errno = 0;
  if (!ZapisVse(f.fd(), obsah) || f.Zavri() != 0) return NelzeUlozit(PosledniChyba());
  return std::nullopt;
}

std::optional<Text> ZapisNahradou(const fs::path& cesta, const std::string& obsah, const struct stat* puvodni) {
  const fs::path slozka = cesta.has_parent_path() ? cesta.parent_path() : fs::path(".");
  Popisovac adresar(open(slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!adresar) return NelzeUlozit(PosledniChyba());
  UklidOpustene(adresar.fd());

  Docasny docasny(adresar.fd(), puvodni != nullptr ? (puvodni->st_mode & 07777) : 0666);
  if (const int chyba = docasny.Chyba()) return NelzeUlozit(chyba == EACCES ? SlozkaBezZapisu : chyba);
  if (puvodni != nullptr) {
    // A replaced file keeps its owner where the saver may give it (root), else
    // at least its group where the saver belongs to it; its mode and ACL
    // always. The old file is never written over: it is the only copy.
    if (fchown(docasny.fd(), puvodni->st_uid, puvodni->st_gid) != 0) {
      fchown(docasny.fd(), static_cast<uid_t>(-1), puvodni->st_gid);
    }
    if (fchmod(docasny.fd(), puvodni->st_mode & 07777) != 0) return NelzeUlozit(PosledniChyba());
    PrevezmiAcl(cesta, docasny.fd());
  }
  errno = 0;
  // On the disk before it takes the name, so a crash leaves the old file or the new one.
  if (!ZapisVse(docasny.fd(), obsah) || fsync(docasny.fd()) != 0) return NelzeUlozit(PosledniChyba());
  if (const int chyba = docasny.Umisti(cesta.filename().string(), puvodni != nullptr)) {
    return NelzeUlozit(chyba == EACCES ? SlozkaBezZapisu : chyba);
  }
  if (docasny.Zavri() != 0) return NelzeUlozit(PosledniChyba());
  // The new name itself survives a power loss only once the folder is on the disk.
  fsync(adresar.fd());
  return std::nullopt;
}

}  // namespace

VysledekCteni NactiSoubor(const fs::path& cesta, Pristup pristup, std::uintmax_t nejvic) {
  VysledekCteni vysledek;
  const auto chyba = [&vysledek](int cislo) {
    vysledek.stav = StavCteni::Chyba;
    vysledek.obsah.clear();
    vysledek.zprava = NelzePrecist(cislo);
    return vysledek;
  };
  if (cesta.empty()) return chyba(ZadneJmeno);
  if (pristup == Pristup::IProudy) {
    if (const auto fd = OtevrenyPopisovac(cesta, false)) {
      int cislo = 0;
      if (!CtiVse(*fd, vysledek.obsah, nejvic, cislo)) return chyba(cislo);
      vysledek.stav = StavCteni::Precteno;
      return vysledek;
    }
  }
  struct stat st {};
  if (stat(cesta.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      vysledek.stav = StavCteni::Neexistuje;
      return vysledek;
    }
    return chyba(PosledniChyba());
  }
  if (S_ISDIR(st.st_mode)) return chyba(EISDIR);
  // A FIFO without a writer would block the opening (and a teacher's loop with
  // it), and a device may act on being opened: neither is opened at all.
  if (!S_ISREG(st.st_mode)) return chyba(NeniObycejny);

  Popisovac f(open(cesta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!f) return chyba(PosledniChyba());
  // The name may have changed hands between the look and the opening.
  if (fstat(f.fd(), &st) != 0) return chyba(PosledniChyba());
  if (S_ISDIR(st.st_mode)) return chyba(EISDIR);
  if (!S_ISREG(st.st_mode)) return chyba(NeniObycejny);
  if (static_cast<std::uintmax_t>(st.st_size) > nejvic) return chyba(EFBIG);
  vysledek.obsah.reserve(static_cast<size_t>(st.st_size));
  int cislo = 0;
  if (!CtiVse(f.fd(), vysledek.obsah, nejvic, cislo)) return chyba(cislo);
  vysledek.stav = StavCteni::Precteno;
  return vysledek;
}

std::optional<Text> NevhodnyCil(const fs::path& cesta) {
  if (cesta.empty()) return NelzeUlozit(ZadneJmeno);
  struct stat st {};
  // Nothing there: the save itself says what is wrong with the folder.
  if (lstat(cesta.c_str(), &st) != 0) return std::nullopt;
  if (S_ISLNK(st.st_mode) && stat(cesta.c_str(), &st) != 0) {
    return NelzeUlozit(errno == ENOENT || errno == ENOTDIR ? VisiciOdkaz : PosledniChyba());
  }
  if (S_ISDIR(st.st_mode)) return NelzeUlozit(EISDIR);
  if (!S_ISREG(st.st_mode)) return NelzeUlozit(NeniObycejny);
  return std::nullopt;
}

std::optional<Text> ZapisSoubor(const fs::path& zadana, const std::string& obsah, Pristup pristup) {
  if (obsah.size() > NejvetsiSoubor) return NelzeUlozit(EFBIG);
  if (zadana.empty()) return NelzeUlozit(ZadneJmeno);
  if (pristup == Pristup::IProudy) {
    if (const auto fd = OtevrenyPopisovac(zadana, true)) {
      // Written where the descriptor stands (appending, if it appends); never replaced.
      errno = 0;
      if (!ZapisVse(*fd, obsah)) return NelzeUlozit(PosledniChyba());
      return std::nullopt;
    }
  }
  fs::path cesta = zadana;
  struct stat st {};
  bool existuje = false;
  if (lstat(zadana.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      // Through a link the file it points to is saved and the link stays. A
      // link to nothing is the classic trick in a shared folder: refused.
      if (stat(zadana.c_str(), &st) != 0) {
        return NelzeUlozit(errno == ENOENT || errno == ENOTDIR ? VisiciOdkaz : PosledniChyba());
      }
      // The new file goes beside the linked one (a stream is opened through the link).
      if (S_ISREG(st.st_mode)) {
        std::error_code ec;
        cesta = fs::canonical(zadana, ec);
        if (ec) return NelzeUlozit(ec.value());
      }
    }
    existuje = true;
  } else if (errno != ENOENT) {
    return NelzeUlozit(PosledniChyba());
  }

  if (existuje) {
    if (S_ISDIR(st.st_mode)) return NelzeUlozit(EISDIR);
    if (!S_ISREG(st.st_mode)) {
      // A special file is never replaced.
      if (pristup == Pristup::IProudy) return ZapisDoProudu(cesta, obsah);
      return NelzeUlozit(NeniObycejny);
    }
    // The system's own rule for writing this file (root may): the rename that
    // replaces it would not look at the file's mode.
    if (faccessat(AT_FDCWD, cesta.c_str(), W_OK, AT_EACCESS) != 0) return NelzeUlozit(PosledniChyba());
  }
  return ZapisNahradou(cesta, obsah, existuje ? &st : nullptr);
}

bool JmenoOtevrenehoPopisovace(const fs::path& cesta) { return OtevrenyPopisovac(cesta, true).has_value(); }

bool SouborExistuje(const fs::path& cesta) {
  struct stat st {};
  return lstat(cesta.c_str(), &st) == 0;
}

}  // namespace vokin
