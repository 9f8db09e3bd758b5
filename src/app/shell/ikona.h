#pragma once
// The program's picture for Qt: the About box, the windows' icon and the
// desktop icon files.
#include <QIcon>
#include <QImage>

namespace vokin {

// The 64 x 64 picture with every pixel repeated meritko times each way.
QImage IkonaProgramu(int meritko = 1);
// The picture in the sizes a desktop asks for.
QIcon IkonaOken();

}  // namespace vokin
