#pragma once
// The city as text for --show, and the first difference for --expect-city.
#include <optional>
#include <string>

#include "city/mesto.h"

namespace vokin::cli {

// One line per row: '.' empty, '1'..'9' marks, 'z' wall, the robot as its
// heading arrow (> ^ < v); then "X=.. Y=.. Smer=.. pole=c" with the code
// under the robot. UTF-8, every line ending with LF.
std::string ZobrazMesto(const Mesto& mesto);

// One line (without LF) naming the first difference of skutecne from
// ocekavane, in the order size, fields row by row, robot place, heading;
// nullopt when none is found.
std::optional<std::string> PrvniRozdil(const Mesto& skutecne, const Mesto& ocekavane);

}  // namespace vokin::cli
