#pragma once
// Command-line pieces vokin-run and vokin-trida share.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace vokin::cli {

// The whole text as a number in the type's range; nullopt otherwise, and
// then *prilisVelke says whether it was a whole number above the range.
template <typename Cislo = int>
std::optional<Cislo> CeleCislo(std::string_view text, bool* prilisVelke = nullptr) {
  Cislo hodnota{};
  const auto [kde, chyba] = std::from_chars(text.data(), text.data() + text.size(), hodnota);
  if (text.empty() || kde != text.data() + text.size()) return std::nullopt;
  if (prilisVelke != nullptr) *prilisVelke = chyba == std::errc::result_out_of_range && text.front() != '-';
  if (chyba != std::errc{}) return std::nullopt;
  return hodnota;
}

enum class StavVolby { Hodnota, Neznama, BezHodnoty };

// argv[i] as an option with a value: "--name=value", or the value in the
// next argument (i then points at it). bereHodnotu names the options that
// take one; any other is Neznama.
template <typename BereHodnotu>
StavVolby VolbaSHodnotou(int argc, const char* const* argv, int& i, BereHodnotu bereHodnotu,
                         std::string_view& nazev, std::string& hodnota) {
  nazev = argv[i];
  const auto rovnitko = nazev.find('=');
  const bool sRovnitkem = nazev.starts_with("--") && rovnitko != std::string_view::npos;
  if (sRovnitkem) {
    hodnota = std::string(nazev.substr(rovnitko + 1));
    nazev = nazev.substr(0, rovnitko);
  }
  if (!bereHodnotu(nazev)) return StavVolby::Neznama;
  if (!sRovnitkem) {
    if (i + 1 >= argc) return StavVolby::BezHodnoty;
    hodnota = argv[++i];
  }
  return StavVolby::Hodnota;
}

}  // namespace vokin::cli
