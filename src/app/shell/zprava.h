#pragma once
// The standard message box with the Czech text, the kind's icon and Czech
// button captions.
#include <QString>

#include "hostitel.h"

class QWidget;

namespace vokin {

inline const char* const NazevAplikace = "Vokin 98";

Odpoved UkazZpravu(QWidget* rodic, DruhZpravy druh, Tlacitka tlacitka, const QString& text);

}  // namespace vokin
