#pragma once
// Where the file dialog looks: the places of the drive box and the folders it
// opens. Folders are native paths (bytes), so a folder named in Windows-1250
// is opened as it is; the lists themselves are the core's (vypis_slozky.h).
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vokin {

// The places of the drive box, read afresh from the mounted volumes.
QStringList MistaDisku();
// The place of the drive box that holds the folder (the longest match).
QString MistoSlozky(const QStringList& mista, const QString& slozka);
// Where the dialog opens the first time.
std::filesystem::path PocatecniSlozka(const std::filesystem::path& pocatecniAdresar);
// The folder itself (absolute, clean) when it can be listed, else its nearest
// ancestor that can.
std::filesystem::path ExistujiciSlozka(const std::filesystem::path& slozka);
// Whether a folder can be opened for the lists.
bool SlozkaLzeOtevrit(const std::filesystem::path& slozka);

}  // namespace vokin
