/*
 * Renders the checked results as a CSV table and as one HTML page. The page embeds each picture as
 * a base64 PNG data URI sized from the city's fields, and lays absolutely positioned frames over
 * the fields that differ. Pictures of the pupils' runs come in VysledekZaka; target pictures come
 * through ObrazkyMest.
 */
#include "vystupy.h"

#include "city/kresleni.h"
#include "cp1250.h"

namespace vokin::trida {

namespace {

constexpr int Zvetseni = 2;  // the page shows every picture pixel as 2 x 2

// Base64 with '=' padding; the reserve is exact, e.g. 4 bytes give (4 + 2) / 3 * 4 = 8 characters,
// the last two '='.
std::string Base64(const std::string& data) {
  static const char abeceda[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  s.reserve((data.size() + 2) / 3 * 4);
  for (size_t i = 0; i < data.size(); i += 3) {
    // Three bytes pack into 24 bits; missing bytes stay zero, and their output characters are
    // replaced by '='.
    uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(data[i])) << 16;
    if (i + 1 < data.size()) n |= static_cast<uint32_t>(static_cast<unsigned char>(data[i + 1])) << 8;
    if (i + 2 < data.size()) n |= static_cast<unsigned char>(data[i + 2]);
    s += abeceda[(n >> 18) & 63];
    s += abeceda[(n >> 12) & 63];
    s += i + 1 < data.size() ? abeceda[(n >> 6) & 63] : '=';
    s += i + 2 < data.size() ? abeceda[n & 63] : '=';
  }
  return s;
}

std::string Obrazek(const std::string& png, const Mesto& mesto, int zvetseni, const char* trida) {
  // Each field is VelikostPole pixels plus one extra pixel for the whole picture, then multiplied
  // by the scale: a city W fields wide is (W * VelikostPole + 1) * zvetseni pixels.
  const int sirka = (mesto.SirkaMesta() * VelikostPole + 1) * zvetseni;
  const int vyska = (mesto.VyskaMesta() * VelikostPole + 1) * zvetseni;
  return "<img class=\"" + std::string(trida) + "\" width=\"" + std::to_string(sirka) + "\" height=\"" +
         std::to_string(vyska) + "\" alt=\"\" src=\"data:image/png;base64," + Base64(png) + "\">";
}

// The picture with the fields that differ framed above it.
std::string SRameckem(const std::string& img, const std::vector<PoleMesta>& pole) {
  std::string s = "<div class=\"obraz\">" + img;
  const int krok = VelikostPole * Zvetseni;
  for (const auto& p : pole) {
    // Field numbers start at 1, so column 1 sits at left 0. The frame is Zvetseni pixels wider
    // than a field so it covers the one-pixel lines on both sides.
    s += "<div class=\"ramecek\" style=\"left:" + std::to_string((p.sloupec - 1) * krok) +
         "px;top:" + std::to_string((p.radek - 1) * krok) + "px;width:" + std::to_string(krok + Zvetseni) +
         "px;height:" + std::to_string(krok + Zvetseni) + "px\"></div>";
  }
  return s + "</div>";
}

std::string Program(const Projekt& projekt) {
  std::string s;
  // Each program line is converted from Windows-1250 and ends with a newline.
  for (const auto& r : projekt.radky) s += DoUtf8(r) + "\n";
  return s;
}

}  // namespace

std::string BunkaCsv(std::string text) {
  // The apostrophe goes in before quoting, so "=1" becomes "'=1", and "a\"b" becomes "\"a\"\"b\"".
  if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) text.insert(0, "'");
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string s = "\"";
  for (char c : text) s += c == '"' ? std::string("\"\"") : std::string(1, c);
  return s + "\"";
}

std::string EscapujHtml(std::string_view text) {
  std::string s;
  for (char c : text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      case '\'': s += "&#39;"; break;
      default: s += c;
    }
  }
  return s;
}

std::string TabulkaCsv(const PripravenaUloha& uloha, const std::vector<VysledekZaka>& vysledky) {
  // The UTF-8 byte order mark.
  std::string s = "\xEF\xBB\xBF";
  s += "Žák;Soubor;Výsledek;Správně měst;Měst;Zpráva\r\n";
  for (const auto& z : vysledky) {
    // The reason's name is not passed through BunkaCsv; the city count is the task's, the same on
    // every row.
    s += BunkaCsv(z.odevzdani->jmeno) + ";" + BunkaCsv(z.odevzdani->soubor) + ";" + NazevDuvodu(z.duvod) + ";" +
         std::to_string(z.spravnychMest) + ";" + std::to_string(uloha.mesta.size()) + ";" + BunkaCsv(z.text) +
         "\r\n";
  }
  return s;
}

std::string StrankaHtml(const PripravenaUloha& uloha, const std::vector<VysledekZaka>& vysledky,
                        ObrazkyMest& obrazky) {
  // Escaped once and used both as the title and as the heading.
  const std::string nadpis = "Úloha " + EscapujHtml(uloha.cislo) + ": " + EscapujHtml(uloha.prikazUtf8);
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + nadpis +
      "</title>\n<style>\n"
      "body{font-family:sans-serif;margin:1em 2em;color:#222}\n"
      "section{border-top:2px solid #888;padding:.5em 0 1em}\n"
      "h2{margin:.3em 0;font-size:1.2em}\n"
      ".spravne{color:#060}.chybne{color:#a00}\n"
      ".mesta{display:flex;flex-wrap:wrap;gap:1.5em;align-items:flex-start}\n"
      "figure{margin:0}figcaption{font-size:.9em;margin-top:.2em}\n"
      ".obraz{position:relative;display:inline-block;line-height:0}\n"
      ".ramecek{position:absolute;box-sizing:border-box;border:2px solid #0ff}\n"
      "img{image-rendering:pixelated}\n"
      "pre{background:#f4f4f4;padding:.5em;max-height:20em;overflow:auto}\n"
      "table{border-collapse:collapse;margin-bottom:1em}td{padding:.15em .8em .15em 0;vertical-align:top}\n"
      "</style>\n</head>\n<body>\n<h1>" +
      nadpis + "</h1>\n<p>" + EscapujHtml(Shrnuti(vysledky)) + "</p>\n<table>\n";
  // The class at a glance; each name leads to the pupil's pictures.
  for (size_t i = 0; i < vysledky.size(); ++i) {
    const auto& z = vysledky[i];
    // Links zak1, zak2 and so on match the section ids written below, counted from 1.
    s += "<tr><td><a href=\"#zak" + std::to_string(i + 1) + "\">" + EscapujHtml(z.odevzdani->jmeno) +
         "</a></td><td class=\"" + (z.duvod == Duvod::Spravne ? "spravne" : "chybne") + "\">" +
         EscapujHtml(z.text) + "</td></tr>\n";
  }
  s += "</table>\n";
  for (size_t i = 0; i < vysledky.size(); ++i) {
    const auto& z = vysledky[i];
    const bool dobre = z.duvod == Duvod::Spravne;
    s += "<section id=\"zak" + std::to_string(i + 1) + "\">\n<h2>" + EscapujHtml(z.odevzdani->jmeno) +
         "</h2>\n<p class=\"" + (dobre ? "spravne" : "chybne") + "\">" + EscapujHtml(z.text) +
         "</p>\n<p>Soubor: " + EscapujHtml(z.odevzdani->soubor) + "</p>\n";
    if (!z.obrazky.empty()) {
      // The failing city, or the pupil's own city (index 0) when none failed.
      const size_t hlavni = z.chybneMesto.value_or(0);
      const auto& beh = z.behy[hlavni];
      const Mesto& cil = uloha.cile[hlavni];
      // Both pictures frame the differing fields; when the robot differs, each also frames the
      // robot's field in its own city.
      std::vector<PoleMesta> vSkutecnem = beh.rozdil.pole, vCili = beh.rozdil.pole;
      if (beh.rozdil.Robot()) {
        vSkutecnem.push_back({beh.konec.X(), beh.konec.Y()});
        vCili.push_back({cil.X(), cil.Y()});
      }
      // The target is drawn through the shared cache, so pupils with the same target reuse one
      // PNG.
      s += "<div class=\"mesta\">\n<figure>" +
           SRameckem(Obrazek(*z.obrazky[hlavni], beh.konec, Zvetseni, "vysledek"), vSkutecnem) +
           "<figcaption>Výsledek ve městě " + std::to_string(hlavni + 1) + " (" +
           EscapujHtml(uloha.nazvy[hlavni]) + ")</figcaption></figure>\n<figure>" +
           SRameckem(Obrazek(*obrazky.Png(cil), cil, Zvetseni, "cil"), vCili) +
           "<figcaption>Cíl</figcaption></figure>\n";
      for (size_t m = 0; m < z.obrazky.size(); ++m) {
        if (m == hlavni) continue;
        const bool ok = z.behy[m].vysledek == VysledekBehu::Spravne;
        // The other cities at scale 1 and without frames.
        s += "<figure>" + Obrazek(*z.obrazky[m], z.behy[m].konec, 1, "male") + "<figcaption>Město " +
             std::to_string(m + 1) + ": " + (ok ? "správně" : "chybně") + "</figcaption></figure>\n";
      }
      s += "</div>\n";
    }
    // The program is left out when the pupil's file could not be read.
    if (!z.chybaSouboru) s += "<pre>" + EscapujHtml(Program(z.projekt)) + "</pre>\n";
    s += "</section>\n";
  }
  return s + "</body>\n</html>\n";
}

}  // namespace vokin::trida
