#include "obrazek.h"

#ifndef VOKIN_BEZ_PNG
#include <png.h>
#endif

#include <vector>

#include "city/kresleni.h"
#include "city/ridici_prvky.h"

namespace vokin::cli {

Platno NakresliObraz(const Mesto& mesto, Hostitel& hostitel) {
  // A copy: drawing brings the sensing flags up to date, the model stays as it was.
  Mesto kopie = mesto;
  RidiciPrvky ridici;  // fastest mode off, so the robot is drawn
  KresleniMesta kresleni(kopie, ridici, hostitel);
  kresleni.PripravObraz();
  kresleni.NakresliMesto();
  return kresleni.Obraz();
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
  const bool zapsano =
      png_image_write_to_memory(&obraz, png.data(), &velikost, 0, body.data(), 0, nullptr) != 0;
  png_image_free(&obraz);
  if (!zapsano) return {};
  png.resize(velikost);
  return png;
}
#endif

}  // namespace vokin::cli
