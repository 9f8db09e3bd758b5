// The file dialog opening a folder of 20,000 files, beside a plain Qt dialog
// with one list widget that sorts the folder's file names, alternately in one
// run; the time from showing each until its list is shown (wall clock and
// processor time), and their ratio per pair as min / median / max.
//
//   QT_QPA_PLATFORM=offscreen build/bench/vokin_bench_dialog [pairs]
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/vokin_bench_dialog [pairs]
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/files/ulozeni.h"
#include "rezim_dialogu.h"
#include "rozpeti.h"
#include "vokin.h"

namespace {

struct Cas {
  double stena = 0;
  double procesor = 0;
};

double Procesor() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// From showing the dialog until its first paint is done.
template <typename Ukaz>
Cas Zmer(QDialog& dialog, Ukaz ukaz) {
  const auto zacatek = std::chrono::steady_clock::now();
  const double p = Procesor();
  ukaz();
  dialog.show();
  QApplication::processEvents();
  dialog.repaint();
  Cas c{std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count(), Procesor() - p};
  dialog.hide();
  QApplication::processEvents();
  return c;
}

// A dialog with one list widget, sorting as it is filled.
class ObycejnyDialog : public QDialog {
 public:
  explicit ObycejnyDialog(QString slozka) : slozka_(std::move(slozka)) {
    auto* rozlozeni = new QVBoxLayout(this);
    seznam_ = new QListWidget(this);
    seznam_->setSortingEnabled(true);
    rozlozeni->addWidget(seznam_);
    resize(600, 400);
  }
  void Napln() {
    seznam_->clear();
    seznam_->addItems(QDir(slozka_).entryList({QStringLiteral("*.vok")}, QDir::Files, QDir::Unsorted));
  }
  int Pocet() const { return seznam_->count(); }

 private:
  QString slozka_;
  QListWidget* seznam_ = nullptr;
};

class TichyHostitel : public vokin::Hostitel {
 public:
  vokin::Odpoved Zprava(vokin::DruhZpravy, vokin::Tlacitka, const vokin::Text&) override {
    return vokin::Odpoved::Ok;
  }
  int PocetOpakovani() override { return 1; }
  vokin::Text UrceniPodminky(const vokin::Text&) override { return "JE ZED"; }
};

void Vypis(const char* co, const std::vector<double>& nase, const std::vector<double>& vzor) {
  const Rozpeti r = RozpetiPomeru(nase, vzor);
  std::printf(
      "%-16s Vokin %7.1f ms, plain %7.1f ms (medians); ratio min %.2f median %.2f max %.2f x (%zu pairs)\n", co,
      r.medianCitatele * 1e3, r.medianJmenovatele * 1e3, r.min, r.median, r.max, nase.size());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int paru = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  QTemporaryDir slozka;
  // Names as pupils give them: accented, numbered, in mixed case.
  for (int i = 0; i < 20000; ++i) {
    const std::string jmeno = (i % 3 == 0   ? "Úloha "
                               : i % 3 == 1 ? "čtverec "
                                            : "Robot ") +
                              std::to_string(i * 7919 % 20000) + ".vok";
    std::ofstream(QDir(slozka.path()).filePath(QString::fromStdString(jmeno)).toStdString());
  }
  TichyHostitel hostitel;
  vokin::Vokin v(hostitel);
  v.Start();
  vokin::TUlozeniForm dialog(v, hostitel);
  dialog.NastavSlozku(slozka.path());
  ObycejnyDialog obycejny(slozka.path());

  std::vector<double> nasStena, nasProcesor, vzorStena, vzorProcesor;
  for (int i = 0; i < paru; ++i) {
    const Cas nas = Zmer(dialog, [&] { dialog.NastavRezim(vokin::RezimDialogu::NacteniProjektu, QString()); });
    const Cas vzor = Zmer(obycejny, [&] { obycejny.Napln(); });
    nasStena.push_back(nas.stena);
    nasProcesor.push_back(nas.procesor);
    vzorStena.push_back(vzor.stena);
    vzorProcesor.push_back(vzor.procesor);
  }
  std::printf("files listed: Vokin %d, plain %d\n", dialog.FileListBox1->count(), obycejny.Pocet());
  Vypis("wall clock", nasStena, vzorStena);
  Vypis("processor time", nasProcesor, vzorProcesor);
  std::fflush(stdout);
  return 0;
}
