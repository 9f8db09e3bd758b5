#pragma once
// The city drawn afresh from the model on a canvas of its own: the same
// pixels whatever pace or drawing brought the city there. The terminal
// tool's picture and the way back through a run both show this.
#include "mesto.h"
#include "platno.h"

namespace vokin {

Platno NakresliSnimek(const Mesto& mesto);

}  // namespace vokin
