#pragma once
// The task collection dialog "Sbírka úloh": the titles, the chosen task's
// description, and a new project prepared from it.
#include <QDialog>
#include <filesystem>
#include <optional>
#include <vector>

#include "priprava_ulohy.h"
#include "tasks/otevreni_sbirky.h"
#include "vokin.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vokin {

class TSbirkaForm : public QDialog {
  Q_OBJECT

 public:
  // slozky: where SBIRKA.TXT is looked for, in order.
  TSbirkaForm(Vokin& vokin, Hostitel& hostitel, std::vector<std::filesystem::path> slozky, QWidget* vlastnik);

  // Fills the list from the collection and shows the first task.
  void FormShow();
  // Shows the chosen task's description and enables the two boxes.
  void NactiZadani();
  // Prepares a new project from the chosen task; closes the dialog when done.
  void BitBtn1Click();
  // True once a task was prepared.
  bool Pripraveno() const { return pripraveno_; }

  QListWidget* ListBox1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QCheckBox* Nab1 = nullptr;
  QCheckBox* Nab2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  // Esc closes the dialog from every control; Enter acts only on the button.
  bool ListBox1KeyPress(QObject* objekt, const QKeyEvent* klavesa);
  const Uloha* VybranaUloha() const;

  Vokin& vokin_;
  Hostitel& hostitel_;
  std::vector<std::filesystem::path> slozky_;
  std::optional<NalezenaSbirka> sbirka_;
  bool zobrazeno_ = false;
  bool pripraveno_ = false;
};

// "Sbírka úloh": a fresh dialog, shown modally, destroyed when it closes.
// True when a task was prepared.
bool Sbirka1Click(Vokin& vokin, Hostitel& hostitel, const std::vector<std::filesystem::path>& slozky,
                  QWidget* vlastnik);

}  // namespace vokin
