#pragma once
// The pictures of the page, as vokin-run --png draws them, each distinct city
// encoded once: in a class most pupils end in the same few cities, and the
// encoder costs far more than a run.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "city/mesto.h"

namespace vokin::trida {

class ObrazkyMest {
 public:
  // The city's picture at scale 1 as PNG bytes. Safe from several workers.
  std::shared_ptr<const std::string> Png(const Mesto& mesto);

 private:
  std::mutex zamek_;
  std::map<std::string, std::shared_ptr<const std::string>> hotove_;
};

}  // namespace vokin::trida
