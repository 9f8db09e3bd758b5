#pragma once
// The palette's button pictures, drawn rather than shipped as files.
#include <QIcon>

namespace vokin {

enum class ObrazekTlacitka {
  PolozZnacku,   // red arrow down onto a red bar
  Sever,         // red arrow up
  ZvedniZnacku,  // red bar with a red arrow up
  DevetZnacek,   // red circle crossed by a diagonal
  Zapad,
  Jih,
  Vychod,
  Zdi,           // white square
  Stop,          // red cross
  Nejrychlejsi,  // ambulance with a red light
  Pauza,         // film strip with a red running figure
};

QIcon Obrazek(ObrazekTlacitka druh, int velikost);

}  // namespace vokin
