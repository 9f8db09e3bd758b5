#include "app/city/stisky_klaves.h"

#include <QTimer>
#include <vector>

namespace vokin {

namespace {
// The repeat's press comes with its release; this is only how long it may
// take to be read.
constexpr int CekaniNaOpakovani = 50;  // ms
}  // namespace

StiskyKlaves::StiskyKlaves(std::function<void(int)> poUvolneni, QObject* rodic)
    : QObject(rodic), poUvolneni_(std::move(poUvolneni)), cekani_(new QTimer(this)) {
  cekani_->setSingleShot(true);
  cekani_->setInterval(CekaniNaOpakovani);
  connect(cekani_, &QTimer::timeout, this, &StiskyKlaves::Dokonci);
}

bool StiskyKlaves::Stisk(int klavesa, unsigned long cas, bool opakovana) {
  const auto it = klavesy_.find(klavesa);
  if (it != klavesy_.end() && opakovana) {
    it->second.uvolnena = false;
    return false;
  }
  if (it == klavesy_.end()) {
    klavesy_[klavesa] = {};
    return true;
  }
  if (!it->second.uvolnena) return false;  // held: a repeat without releases
  if (cas != 0 && cas == it->second.casUvolneni) {
    it->second.uvolnena = false;  // a repeat: still held
    return false;
  }
  // The waiting release was real and this is a new press.
  klavesy_.erase(it);
  poUvolneni_(klavesa);
  klavesy_[klavesa] = {};
  return true;
}

void StiskyKlaves::Uvolneni(int klavesa, unsigned long cas, bool opakovana) {
  const auto it = klavesy_.find(klavesa);
  if (it == klavesy_.end() || opakovana) return;
  if (cas == 0) {
    // Without the window system's time nothing can repeat (synthetic keys).
    klavesy_.erase(it);
    poUvolneni_(klavesa);
    return;
  }
  it->second = {true, cas};
  cekani_->start();
}

void StiskyKlaves::Dokonci() {
  std::vector<int> uvolnene;
  for (auto it = klavesy_.begin(); it != klavesy_.end();) {
    if (it->second.uvolnena) {
      uvolnene.push_back(it->first);
      it = klavesy_.erase(it);
    } else {
      ++it;
    }
  }
  for (const int klavesa : uvolnene) poUvolneni_(klavesa);
}

void StiskyKlaves::Zapomen() {
  // Releases already seen still count; keys still down are forgotten.
  Dokonci();
  klavesy_.clear();
}

}  // namespace vokin
