#include "app/shell/data.h"

#include <QCoreApplication>

namespace vokin {

namespace fs = std::filesystem;

std::vector<fs::path> SlozkyDat(const fs::path& pocatecniAdresar) {
  const fs::path program = QCoreApplication::applicationDirPath().toStdString();
  // VOKIN_DATA_Z_PROGRAMU is the installed data folder relative to the
  // installed program, so a moved installation still finds its data.
  return {pocatecniAdresar, program / "data", (program / VOKIN_DATA_Z_PROGRAMU).lexically_normal()};
}

}  // namespace vokin
