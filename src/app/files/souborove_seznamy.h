#pragma once
// What the file dialog's lists show, read from the file system with Qt and
// filtered and ordered by the core's rules (masks and order without regard to
// letter case, no hidden files).
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vokin {

// Names of the files of the folder that the mask matches, in list order.
QStringList SouboryVeSlozce(const QString& slozka, const QString& maska);
// Names of the folder's subfolders, in list order.
QStringList PodslozkyVeSlozce(const QString& slozka);
// The places of the drive box, read afresh from the mounted volumes.
QStringList MistaDisku();
// The place of the drive box that holds the folder (the longest match).
QString MistoSlozky(const QStringList& mista, const QString& slozka);
// Where the dialog opens the first time.
QString PocatecniSlozka(const std::filesystem::path& pocatecniAdresar);
// The folder itself when it can be listed, else its nearest ancestor that can.
QString ExistujiciSlozka(QString slozka);

}  // namespace vokin
