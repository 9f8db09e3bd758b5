#include "obrazky_mest.h"

#include "bezobsluzny_hostitel.h"
#include "files/mesto_soubor.h"
#include "obrazek.h"

namespace vokin::trida {

std::shared_ptr<const std::string> ObrazkyMest::Png(const Mesto& mesto) {
  // The city file's text holds everything the picture shows.
  const std::string klic = TextMesta(mesto);
  {
    const std::lock_guard zamek(zamek_);
    if (const auto nalez = hotove_.find(klic); nalez != hotove_.end()) return nalez->second;
  }
  // Encoded outside the lock; two workers meeting on one new city both encode it.
  BezobsluznyHostitel hostitel(true, 1, {});
  auto png = std::make_shared<const std::string>(cli::PngObrazu(cli::NakresliObraz(mesto, hostitel), 1));
  const std::lock_guard zamek(zamek_);
  return hotove_.emplace(klic, std::move(png)).first->second;
}

}  // namespace vokin::trida
