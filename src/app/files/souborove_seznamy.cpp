/*
 * Turns the system's mounted volumes and the home folder into the drive box's places, and picks
 * folders the dialog can open. Folders are tested with POSIX stat and access on the native byte
 * paths.
 */
#include "app/files/souborove_seznamy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <system_error>

#include "files/jmena_souboru.h"

namespace vokin {

namespace fs = std::filesystem;

QStringList MistaDisku() {
  std::vector<Svazek> svazky;
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
    // Invalid or not-ready volumes are dropped before the core chooses the places.
    if (!s.isValid() || !s.isReady()) continue;
    svazky.push_back({s.rootPath().toStdString(), s.fileSystemType().toStdString()});
  }
  QStringList mista;
  for (const std::string& m : MistaProZaka(QDir::homePath().toStdString(), svazky)) {
    mista << QString::fromStdString(m);
  }
  return mista;
}

QString MistoSlozky(const QStringList& mista, const QString& slozka) {
  QString nejlepsi;
  for (const QString& m : mista) {
    // Matching is by whole components: place /home holds /home/u but not /homework, and / holds
    // every folder. Of several matches the longest wins, so /home/u/x gets /home rather than /.
    const bool obsahuje = m == QLatin1String("/") || slozka == m || slozka.startsWith(m + QLatin1Char('/'));
    if (obsahuje && m.size() > nejlepsi.size()) nejlepsi = m;
  }
  return nejlepsi;
}

fs::path PocatecniSlozka(const fs::path& pocatecniAdresar) {
  // An empty starting folder counts as not writable, without asking access.
  const bool zapisovatelna = !pocatecniAdresar.empty() && access(pocatecniAdresar.c_str(), W_OK) == 0;
  return SlozkaDialogu(pocatecniAdresar, QFile::encodeName(QDir::homePath()).toStdString(), zapisovatelna);
}

bool SlozkaLzeOtevrit(const fs::path& slozka) {
  struct stat st {};
  return stat(slozka.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(slozka.c_str(), R_OK | X_OK) == 0;
}

fs::path ExistujiciSlozka(const fs::path& slozka) {
  std::error_code chyba;
  fs::path cesta = fs::absolute(slozka, chyba).lexically_normal();
  // A trailing slash leaves an empty filename: /a/b/ becomes /a/b before the climb.
  if (!cesta.has_filename() && cesta != cesta.root_path()) cesta = cesta.parent_path();
  while (cesta != cesta.root_path() && !SlozkaLzeOtevrit(cesta)) cesta = cesta.parent_path();
  // If absolute fails it yields an empty path; the loop stops at once, since an empty path equals
  // its own root path, and / is used.
  return cesta.empty() ? fs::path("/") : cesta;
}

}  // namespace vokin
