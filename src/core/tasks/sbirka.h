#pragma once
// The task collection SBIRKA.TXT: a title, a description and the names of a
// city file, a sample solution and optionally a starting project for every task.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "../text.h"

namespace vokin {

// A collection is a few kilobytes of text; one of many megabytes is no
// collection, and laying it out in the dialog would freeze the application.
inline constexpr std::uintmax_t NejvetsiSbirka = std::uintmax_t{4} << 20;

struct Uloha {
  Text nazev;
  std::vector<Text> zadani;  // the description, line by line (empty lines kept)
  Text souborMesta;          // as written in the collection; empty for none
  Text souborReseni;
  // The project the task starts from (the commands of an earlier task, or a
  // program to mend): the first line beginning with "~" after the solution
  // line. Readers that know only the city and the solution skip it.
  Text souborProjektu;
};

// Reads the whole collection: tasks start with a line "+++", the list ends
// with "+++" followed by "***". A damaged collection (the end marker missing,
// a task without its "~" line or without the line after it) gives the message
// saying what is wrong and on which line, and leaves ulohy as it was. Every
// line is read once, so no collection can make the reader loop.
std::optional<Text> CtiSbirku(std::string_view data, std::vector<Uloha>& ulohy);

}  // namespace vokin
