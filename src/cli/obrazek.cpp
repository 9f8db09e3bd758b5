#include "obrazek.h"

#ifndef VOKIN_BEZ_PNG
#include <png.h>
#endif

#include <algorithm>
#include <vector>

#include "city/kresleni.h"
#include "city/ridici_prvky.h"
#include "city/rozdily.h"
#include "city/snimek.h"

namespace vokin::cli {

Platno NakresliObraz(const Mesto& mesto, Hostitel& /*hostitel*/) { return NakresliSnimek(mesto); }

namespace {

constexpr Barva Bila = 0xFFFFFFFFu;
// Cyan appears nowhere in a city; marks are red lines at a field's bottom.
constexpr Barva Ramecek = 0xFF00FFFFu;
constexpr int Mezera = VelikostPole;

void Vloz(Platno& cil, const Platno& obraz, int x0) {
  for (int y = 0; y < obraz.Vyska(); ++y)
    for (int x = 0; x < obraz.Sirka(); ++x) cil.NastavBod(x0 + x, y, obraz.Bod(x, y));
}

// The field's outline on its grid lines, which a city leaves black, so the
// frame hides no mark and no part of the robot.
void Oramuj(Platno& platno, int x0, PoleMesta pole) {
  const int vlevo = x0 + (pole.sloupec - 1) * VelikostPole;
  const int nahore = (pole.radek - 1) * VelikostPole;
  platno.Cara(vlevo, vlevo + VelikostPole + 1, nahore, Ramecek);
  platno.Cara(vlevo, vlevo + VelikostPole + 1, nahore + VelikostPole, Ramecek);
  for (int y = nahore; y <= nahore + VelikostPole; ++y) {
    platno.NastavBod(vlevo, y, Ramecek);
    platno.NastavBod(vlevo + VelikostPole, y, Ramecek);
  }
}

}  // namespace

Platno NakresliSrovnani(const Mesto& skutecne, const Mesto& cil, Hostitel& hostitel) {
  const Platno levy = NakresliObraz(skutecne, hostitel);
  const Platno pravy = NakresliObraz(cil, hostitel);
  const int x0 = levy.Sirka() + Mezera;
  Platno srovnani(x0 + pravy.Sirka(), std::max(levy.Vyska(), pravy.Vyska()), Bila);
  Vloz(srovnani, levy, 0);
  Vloz(srovnani, pravy, x0);
  const RozdilMest rozdil = Porovnej(skutecne, cil);
  std::vector<PoleMesta> oramovat = rozdil.pole;
  if (rozdil.Robot()) oramovat.push_back({skutecne.X(), skutecne.Y()});
  for (const auto& pole : oramovat) Oramuj(srovnani, 0, pole);
  if (rozdil.Robot()) oramovat.back() = {cil.X(), cil.Y()};
  for (const auto& pole : oramovat) Oramuj(srovnani, x0, pole);
  return srovnani;
}

#ifdef VOKIN_BEZ_PNG
// The WebAssembly build has no PNG library: the browser draws the canvas itself.
std::string PngObrazu(const Platno& /*platno*/, int /*meritko*/) { return {}; }
#else
std::string PngObrazu(const Platno& platno, int meritko) {
  const int sirka = platno.Sirka() * meritko;
  const int vyska = platno.Vyska() * meritko;
  std::vector<png_byte> body(static_cast<size_t>(sirka) * static_cast<size_t>(vyska) * 3);
  size_t i = 0;
  for (int y = 0; y < vyska; ++y) {
    for (int x = 0; x < sirka; ++x) {
      const Barva barva = platno.Bod(x / meritko, y / meritko);
      body[i++] = static_cast<png_byte>(barva >> 16);
      body[i++] = static_cast<png_byte>(barva >> 8);
      body[i++] = static_cast<png_byte>(barva);
    }
  }

  png_image obraz{};
  obraz.version = PNG_IMAGE_VERSION;
  obraz.width = static_cast<png_uint_32>(sirka);
  obraz.height = static_cast<png_uint_32>(vyska);
  obraz.format = PNG_FORMAT_RGB;
  // Asked first for the size, then written into a buffer of that size.
  png_alloc_size_t velikost = 0;
  if (!png_image_write_to_memory(&obraz, nullptr, &velikost, 0, body.data(), 0, nullptr)) return {};
  std::string png(velikost, '\0');
  const bool zapsano = png_image_write_to_memory(&obraz, png.data(), &velikost, 0, body.data(), 0, nullptr) != 0;
  png_image_free(&obraz);
  if (!zapsano) return {};
  png.resize(velikost);
  return png;
}
#endif

}  // namespace vokin::cli
