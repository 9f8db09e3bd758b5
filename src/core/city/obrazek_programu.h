#pragma once
// The program's own picture: the About box shows it, the desktop uses it as
// the icon. The robot as the city window draws it, three times larger, so the
// pupil recognises it.
#include "platno.h"

namespace vokin {

constexpr int VelikostObrazkuProgramu = 64;

// 64 x 64 pixels, opaque: the robot heading east on a black field.
Platno ObrazekProgramu();

}  // namespace vokin
