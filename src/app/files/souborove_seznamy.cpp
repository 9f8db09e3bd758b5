#include "app/files/souborove_seznamy.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "files/jmena_souboru.h"

namespace vokin {

namespace {

void Serad(QStringList& jmena) {
  std::sort(jmena.begin(), jmena.end(), [](const QString& a, const QString& b) {
    return DrivePodleAbecedy(a.toStdString(), b.toStdString());
  });
}

}  // namespace

QStringList SouboryVeSlozce(const QString& slozka, const QString& maska) {
  // Without QDir::Hidden: dot-files are not listed.
  const QStringList vsechny = QDir(slozka).entryList(QDir::Files, QDir::NoSort);
  const std::string m = maska.toStdString();
  QStringList jmena;
  for (const QString& jmeno : vsechny) {
    if (MaskaOdpovida(m, jmeno.toStdString())) jmena << jmeno;
  }
  Serad(jmena);
  return jmena;
}

QStringList PodslozkyVeSlozce(const QString& slozka) {
  QStringList jmena = QDir(slozka).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  Serad(jmena);
  return jmena;
}

QStringList MistaDisku() {
  std::vector<Svazek> svazky;
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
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
    const bool obsahuje = m == QLatin1String("/") || slozka == m || slozka.startsWith(m + QLatin1Char('/'));
    if (obsahuje && m.size() > nejlepsi.size()) nejlepsi = m;
  }
  return nejlepsi;
}

QString PocatecniSlozka(const std::filesystem::path& pocatecniAdresar) {
  const bool zapisovatelna = !pocatecniAdresar.empty() && access(pocatecniAdresar.c_str(), W_OK) == 0;
  return QString::fromStdString(
      SlozkaDialogu(pocatecniAdresar, QDir::homePath().toStdString(), zapisovatelna).string());
}

QString ExistujiciSlozka(QString slozka) {
  slozka = QDir::cleanPath(QDir(slozka).absolutePath());
  while (slozka != QLatin1String("/")) {
    const QFileInfo info(slozka);
    if (info.isDir() && info.isExecutable() && info.isReadable()) break;
    slozka = QFileInfo(slozka).path();
  }
  return slozka;
}

}  // namespace vokin
