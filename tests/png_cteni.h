#pragma once
// Reads a PNG file back into 0xFFRRGGBB pixels, for tests of the images that
// vokin-run writes.
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vokin::testy {

struct PngObraz {
  int sirka = 0;
  int vyska = 0;
  std::vector<uint32_t> body;  // row by row, 0xFFRRGGBB
  uint32_t Bod(int x, int y) const {
    return body[static_cast<size_t>(y) * static_cast<size_t>(sirka) + static_cast<size_t>(x)];
  }
};

inline std::optional<PngObraz> NactiPng(const std::filesystem::path& cesta) {
  png_image obraz{};
  obraz.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&obraz, cesta.c_str())) return std::nullopt;
  obraz.format = PNG_FORMAT_BGRA;  // little-endian BGRA bytes are 0xAARRGGBB words
  PngObraz vysledek;
  vysledek.sirka = static_cast<int>(obraz.width);
  vysledek.vyska = static_cast<int>(obraz.height);
  vysledek.body.resize(static_cast<size_t>(obraz.width) * obraz.height);
  if (!png_image_finish_read(&obraz, nullptr, vysledek.body.data(), 0, nullptr)) {
    png_image_free(&obraz);
    return std::nullopt;
  }
  return vysledek;
}

}  // namespace vokin::testy
