#pragma once
// The city as text for --show, and the differences for --expect-city.
#include <optional>
#include <string>
#include <vector>

#include "city/mesto.h"
#include "city/rozdily.h"

namespace vokin::cli {

// One line per row: '.' empty, '1'..'9' marks, 'z' wall, the robot as its
// heading arrow (> ^ < v); then "X=.. Y=.. Smer=.. pole=c" with the code
// under the robot. UTF-8, every line ending with LF.
std::string ZobrazMesto(const Mesto& mesto);

// How many differences --expect-city lists after the first.
constexpr size_t DalsichRozdilu = 5;

// The lines (without LF) describing where skutecne differs from ocekavane:
// the first difference, in the order size, fields row by row, robot place,
// heading; then how many fields differ and whether the robot does; then up
// to DalsichRozdilu more differences. Empty when the cities are the same.
std::vector<std::string> PopisRozdilu(const Mesto& skutecne, const Mesto& ocekavane);

// "liší se 3 pole; robot stojí jinde": how much two cities differ.
std::string PocetRozdilu(const RozdilMest& rozdil);

// "1 pole", "3 pole", "5 polí": a count of fields in Czech.
std::string PocetPoli(size_t pocet);

}  // namespace vokin::cli
