#include "soubor.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

#include "../cp1250.h"

namespace vokin {

namespace {

namespace fs = std::filesystem;

struct Zavri {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Soubor = std::unique_ptr<std::FILE, Zavri>;

// The pupil reads Czech: the usual causes in Czech, anything rarer in the
// system's own words.
std::string PopisChyby(int cislo) {
  switch (cislo) {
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
    case EIO: return "chyba vstupu nebo výstupu";
    default: return std::generic_category().message(cislo);
  }
}

Text ZpravaSystemu(const char* uvodUtf8, int cislo) {
  return ZUtf8(std::string(uvodUtf8) + PopisChyby(cislo));
}

Text NelzeUlozit(int cislo) { return ZpravaSystemu("Soubor nelze uložit: ", cislo); }

// A name beside the target that no other file has; "x" makes fopen refuse an
// existing one, so two saves never share it.
Soubor VytvorDocasny(const fs::path& cil, fs::path& docasny, int& chyba) {
  std::random_device nahoda;
  for (int pokus = 0; pokus < 16; ++pokus) {
    docasny = cil;
    docasny.replace_filename("." + cil.filename().string() + "." + std::to_string(nahoda()) + ".tmp");
    errno = 0;
    if (Soubor f{std::fopen(docasny.c_str(), "wbx")}) return f;
    chyba = errno;
    if (chyba != EEXIST) break;
  }
  return nullptr;
}

}  // namespace

VysledekCteni NactiSoubor(const fs::path& cesta) {
  VysledekCteni vysledek;
  std::error_code ec;
  // A folder or a file that cannot be opened counts as missing, as the pupil sees it.
  if (fs::is_directory(cesta, ec)) {
    vysledek.stav = StavCteni::Neexistuje;
    return vysledek;
  }
  Soubor f{std::fopen(cesta.c_str(), "rb")};
  if (!f) {
    vysledek.stav = StavCteni::Neexistuje;
    return vysledek;
  }
  char blok[65536];
  size_t precteno = 0;
  while ((precteno = std::fread(blok, 1, sizeof blok, f.get())) > 0) vysledek.obsah.append(blok, precteno);
  if (std::ferror(f.get())) {
    vysledek.stav = StavCteni::Chyba;
    vysledek.obsah.clear();
    vysledek.zprava = ZpravaSystemu("Soubor nelze přečíst: ", errno);
    return vysledek;
  }
  vysledek.stav = StavCteni::Precteno;
  return vysledek;
}

std::optional<Text> ZapisSoubor(const fs::path& zadana, const std::string& obsah) {
  std::error_code ec;
  // Through a link the file it points to is saved; the link stays a link.
  fs::path cesta = zadana;
  if (fs::is_symlink(zadana, ec)) {
    cesta = fs::weakly_canonical(zadana, ec);
    if (ec) return NelzeUlozit(ec.value());
  }
  if (fs::is_directory(cesta, ec)) return NelzeUlozit(EISDIR);

  fs::path docasny;
  int chyba = 0;
  Soubor f = VytvorDocasny(cesta, docasny, chyba);
  if (!f) return NelzeUlozit(chyba != 0 ? chyba : EIO);

  // A file that is replaced keeps the permissions it had.
  const fs::file_status puvodni = fs::status(cesta, ec);
  if (!ec && fs::is_regular_file(puvodni)) fs::permissions(docasny, puvodni.permissions(), ec);

  errno = 0;
  // On the disk before the rename, so a crash leaves the old file or the new one.
  const bool zapsano = std::fwrite(obsah.data(), 1, obsah.size(), f.get()) == obsah.size() &&
                       std::fflush(f.get()) == 0 && fsync(fileno(f.get())) == 0;
  chyba = zapsano ? 0 : (errno != 0 ? errno : EIO);
  // fclose can still report a delayed write error.
  if (std::fclose(f.release()) != 0 && chyba == 0) chyba = errno != 0 ? errno : EIO;
  if (chyba != 0) {
    fs::remove(docasny, ec);
    return NelzeUlozit(chyba);
  }

  fs::rename(docasny, cesta, ec);
  if (ec) {
    const Text zprava = NelzeUlozit(ec.value());
    fs::remove(docasny, ec);
    return zprava;
  }
  return std::nullopt;
}

bool SouborExistuje(const fs::path& cesta) {
  std::error_code ec;
  if (fs::is_directory(cesta, ec)) return false;
  return Soubor{std::fopen(cesta.c_str(), "rb")} != nullptr;
}

}  // namespace vokin
