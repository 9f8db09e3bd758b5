#pragma once
// The file dialog for projects and cities. One dialog serves four modes
// (saving and loading a project or a city); the pupil moves through the
// folders, chooses a file or types a name. Everything it decides (the name
// check, the extension, the path, the questions, the file itself) is the
// core's; the dialog shows the file system and forwards.
#include <QDialog>
#include <QString>
#include <filesystem>
#include <vector>

#include "rezim_dialogu.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vokin {

class Hostitel;
class Vokin;
struct PolozkaSlozky;

class TUlozeniForm : public QDialog {
  Q_OBJECT

 public:
  TUlozeniForm(Vokin& vokin, Hostitel& hostitel);

  // Sets up a mode in the order the menu commands do it: the caption, the
  // filter (its first entry's mask applies), the name box, the button.
  void NastavRezim(RezimDialogu rezim, const QString& jmeno);
  // NastavRezim, then the modal showing; returns when the dialog has closed.
  void Otevri(RezimDialogu rezim, const QString& jmeno);

  // Accept: the mode from the two captions, then the core does the rest; the
  // dialog closes when the file was saved or loaded.
  void Btn_UlozitClick();
  void Btn_StornoClick();

  // The folder the lists show (a full path); it becomes the process's current
  // directory, and stays from one opening to the next. Held as the native
  // path, so a folder named in Windows-1250 is never taken for another.
  void NastavSlozku(const std::filesystem::path& slozka);
  void NastavSlozku(const QString& slozka);
  const std::filesystem::path& Slozka() const { return slozka_; }
  // "Label, bar, mask, bar, label, bar, mask".
  void NastavFiltr(const QString& filtr);
  // The file list's mask; the list is read again when the dialog shows (its
  // opening reads the folder anyway).
  void NastavMasku(const QString& maska);
  const QString& Maska() const { return maska_; }

  QLabel* Label1 = nullptr;
  QComboBox* DriveComboBox1 = nullptr;
  QListWidget* DirectoryListBox1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QListWidget* FileListBox1 = nullptr;
  QComboBox* FilterComboBox1 = nullptr;
  QPushButton* Btn_Ulozit = nullptr;
  QPushButton* Btn_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void VytvorPrvky();
  void FormShow();
  void NactiMista();
  void NactiSlozky(const std::vector<PolozkaSlozky>& podslozky);
  void NactiSoubory(const std::vector<PolozkaSlozky>& soubory);
  // A folder or a filter chosen: the list is read again and the name box
  // shows the mask.
  void PoZmeneSeznamu();
  void OtevriSlozku(const std::filesystem::path& slozka);
  // The name to hand to the core: the listed file's own bytes when the name
  // box shows a listed name, else what was typed.
  std::string JmenoKPrijeti() const;

  Vokin& vokin_;
  Hostitel& hostitel_;
  std::filesystem::path slozka_;
  QString maska_ = QStringLiteral("*.*");
};

}  // namespace vokin
