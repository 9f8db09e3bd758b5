#pragma once
// The city's image for --png: drawn afresh from the model, written as PNG.
#include <string>

#include "city/mesto.h"
#include "city/platno.h"
#include "hostitel.h"

namespace vokin::cli {

constexpr int NejvetsiMeritko = 8;

// The city and the robot as the city window shows them, on a canvas of its
// own: the same whatever pace or drawing the run had.
Platno NakresliObraz(const Mesto& mesto, Hostitel& hostitel);

// The pupil's city (left) beside the target (right), on white, each field
// that differs framed in cyan in both, and the robot's field in both when the
// robot differs.
Platno NakresliSrovnani(const Mesto& skutecne, const Mesto& cil, Hostitel& hostitel);

// The canvas as PNG bytes (8-bit RGB), every pixel repeated meritko times
// each way (nearest neighbour). Empty when the encoder fails.
std::string PngObrazu(const Platno& platno, int meritko);

}  // namespace vokin::cli
