#pragma once
// The class's results for a spreadsheet (CSV) and for a browser (one HTML
// page with the pictures embedded). Everything from a pupil's file or file
// name stays data: escaped in the page, never a formula in the table.
#include <string>
#include <vector>

#include "kontrola_tridy.h"

namespace vokin::trida {

// ';'-separated, UTF-8 with a BOM and CR LF, as a Czech spreadsheet opens it.
std::string TabulkaCsv(const PripravenaUloha& uloha, const std::vector<VysledekZaka>& vysledky);

// One self-contained page: per pupil the verdict, the failing city (or the
// pupil's own) beside its target with the differing fields framed, small
// pictures of the other cities, and the program.
std::string StrankaHtml(const PripravenaUloha& uloha, const std::vector<VysledekZaka>& vysledky,
                        ObrazkyMest& obrazky);

// A CSV cell: quoted when it holds ';', '"' or a line end; a cell starting
// with '=', '+', '-' or '@' gets a leading "'" so no spreadsheet runs it.
std::string BunkaCsv(std::string text);

// Text for HTML: & < > " ' as entities.
std::string EscapujHtml(std::string_view text);

}  // namespace vokin::trida
