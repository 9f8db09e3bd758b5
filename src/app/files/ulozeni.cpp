/*
 * The file dialog for the modes of RezimDialogu: a folder list, a file list filtered by a mask, a
 * box of places and a filter box, all placed by hand. Every change of folder goes through
 * NastavSlozku. It moves the process's current folder, marks the matching place and fills both
 * lists from one reading. The mask lives in maska_ and is set from the filter box or from a name
 * typed with an asterisk. Items carry native byte names in UserRole beside their shown text, and
 * JmenoKPrijeti hands those bytes to the core with slozka_.
 */
#include "app/files/ulozeni.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "app/files/souborove_seznamy.h"
#include "app/shell/dialogy.h"
#include "cp1250.h"
#include "files/vypis_slozky.h"
#include "vokin.h"

namespace vokin {

namespace {

namespace fs = std::filesystem;

// Native paths and names ride in the lists' items as bytes.
QByteArray Bajty(const std::string& s) { return QByteArray::fromStdString(s); }
// The path as the core shows it, for labels and rows; the true path stays in the items' bytes.
QString Zobrazeni(const fs::path& cesta) { return QString::fromStdString(ZobrazeniCesty(cesta)); }

// Creates a child of type T with its object name and fixed geometry; the parent owns and deletes
// it.
template <typename T>
T* Prvek(QWidget* rodic, const char* jmeno, const QRect& misto) {
  auto* p = new T(rodic);
  p->setObjectName(QString::fromLatin1(jmeno));
  p->setGeometry(misto);
  return p;
}

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const char* popis, const QRect& misto) {
  auto* b = Prvek<QPushButton>(rodic, jmeno, misto);
  b->setText(QString::fromUtf8(popis));
  // Never the dialog's default: Enter in the name box is the name box's own.
  // A focused button is pressed with Enter or the space bar (eventFilter).
  b->setAutoDefault(false);
  return b;
}

// Folder list rows: the path from the root down to the current folder, then
// its subfolders, each indented one step deeper, as a tree seen edge-on.
QListWidgetItem* RadekSlozky(QListWidget* seznam, const QIcon& ikona, const QString& nazev, const fs::path& cesta,
                             int hloubka) {
  // Two spaces per depth step: a row at depth 3 starts with 6 spaces, which SkokNaPismeno trims
  // before matching.
  auto* r = new QListWidgetItem(ikona, QString(hloubka * 2, QLatin1Char(' ')) + nazev, seznam);
  // Activating a row opens exactly these bytes, whatever its shown name.
  r->setData(Qt::UserRole, Bajty(cesta.native()));
  r->setSizeHint(QSize(0, 16));
  return r;
}

}  // namespace

TUlozeniForm::TUlozeniForm(Vokin& vokin, Hostitel& hostitel)
    : QDialog(nullptr, DialogoveOkno()), vokin_(vokin), hostitel_(hostitel) {
  setObjectName(QStringLiteral("UlozeniForm"));
  // The title stays at the project-saving mode's until NastavRezim sets another.
  setWindowTitle(QString::fromUtf8(Popis(RezimDialogu::UlozeniProjektu).titulek));
  VytvorPrvky();
  setFixedSize(421, 214);
}

void TUlozeniForm::VytvorPrvky() {
  // The label is 2000 wide so long paths are not cut at the label; the dialog's fixed size clips
  // what does not fit.
  Label1 = Prvek<QLabel>(this, "Label1", QRect(8, 8, 2000, 16));
  // Tab order follows creation: the name box first, so it has the keyboard.
  Edit1 = Prvek<QLineEdit>(this, "Edit1", QRect(160, 32, 145, 24));
  Edit1->setText(QStringLiteral("*.*"));
  FileListBox1 = Prvek<QListWidget>(this, "FileListBox1", QRect(160, 64, 145, 113));
  DirectoryListBox1 = Prvek<QListWidget>(this, "DirectoryListBox1", QRect(8, 32, 145, 145));
  DriveComboBox1 = Prvek<QComboBox>(this, "DriveComboBox1", QRect(8, 184, 145, 22));
  FilterComboBox1 = Prvek<QComboBox>(this, "FilterComboBox1", QRect(160, 184, 145, 24));
  Btn_Ulozit = Tlacitko(this, "Btn_Ulozit", "Uložit", QRect(320, 68, 89, 33));
  Btn_Storno = Tlacitko(this, "Btn_Storno", "Storno", QRect(320, 114, 89, 33));
  FileListBox1->setUniformItemSizes(true);
  DirectoryListBox1->setUniformItemSizes(true);
  Edit1->installEventFilter(this);
  Btn_Ulozit->installEventFilter(this);
  Btn_Storno->installEventFilter(this);
  DirectoryListBox1->installEventFilter(this);

  connect(Btn_Ulozit, &QPushButton::clicked, this, &TUlozeniForm::Btn_UlozitClick);
  connect(Btn_Storno, &QPushButton::clicked, this, &TUlozeniForm::Btn_StornoClick);
  // Selecting a file copies its shown name into the name box. An empty text, as when the list is
  // cleared, leaves the box alone.
  connect(FileListBox1, &QListWidget::currentTextChanged, this, [this](const QString& jmeno) {
    if (!jmeno.isEmpty()) Edit1->setText(jmeno);
  });
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TUlozeniForm::Btn_UlozitClick);
  connect(DirectoryListBox1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* r) { OtevriSlozku(r->data(Qt::UserRole).toByteArray().toStdString()); });
  // The place's item data is its path as a QString; encodeName turns it back into native bytes for
  // OtevriSlozku.
  connect(DriveComboBox1, &QComboBox::activated, this, [this](int i) {
    OtevriSlozku(QFile::encodeName(DriveComboBox1->itemData(i).toString()).toStdString());
  });
  // A new filter relists the files with its mask and, since no file is then selected, puts the
  // mask in the name box.
  connect(FilterComboBox1, &QComboBox::activated, this, [this](int i) {
    NastavMasku(FilterComboBox1->itemData(i).toString());
    PoZmeneSeznamu();
  });
}

// The mode's title and button text are what Btn_UlozitClick later reads back to learn the mode.
// The filter's first pair gives the starting mask.
void TUlozeniForm::NastavRezim(RezimDialogu rezim, const QString& jmeno) {
  const PopisRezimu& popis = Popis(rezim);
  setWindowTitle(QString::fromUtf8(popis.titulek));
  NastavFiltr(QString::fromUtf8(popis.filtr));
  Edit1->setText(jmeno);
  Btn_Ulozit->setText(QString::fromUtf8(popis.tlacitko));
}

void TUlozeniForm::Otevri(RezimDialogu rezim, const QString& jmeno) {
  NastavRezim(rezim, jmeno);
  UkazModalne(this);
}

void TUlozeniForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TUlozeniForm::FormShow() {
  // Volumes come and go (a USB stick): the places are read at every opening.
  NactiMista();
  // The folder may have been removed since: the nearest one that is left,
  // and the pupil is told, so nothing is saved elsewhere unawares.
  const fs::path chtena = slozka_.empty() ? PocatecniSlozka(vokin_.Dokument().PocatecniAdresar) : slozka_;
  NastavSlozku(chtena);
  // chtena is still the asked-for path, while NastavSlozku has already moved slozka_ to its
  // nearest listable ancestor.
  if (!chtena.empty() && !SlozkaLzeOtevrit(chtena)) {
    // Posted to the event loop so the message comes once the dialog is shown. isVisible skips it
    // if the dialog was closed meanwhile.
    QTimer::singleShot(0, this, [this, chtena] {
      if (isVisible()) {
        hostitel_.ZpravaSCestami(DruhZpravy::Informace, Tlacitka::Ok, ZUtf8("Složku nelze otevřít:"), {chtena},
                                 ZUtf8("Seznam ukazuje nejbližší složku nad ní."));
      }
    });
  }
  // Selecting all lets the first typed character replace the proposed name.
  Edit1->setFocus();
  Edit1->selectAll();
}

void TUlozeniForm::NactiMista() {
  const QSignalBlocker ticho(DriveComboBox1);
  DriveComboBox1->clear();
  for (const QString& misto : MistaDisku()) {
    // Only the shown text gets the home marker; the item data keeps the bare path that MistoSlozky
    // matches.
    const QString popis = misto == QDir::homePath() ? misto + QStringLiteral(" (domů)") : misto;
    DriveComboBox1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), popis, misto);
  }
}

void TUlozeniForm::NastavSlozku(const QString& slozka) {
  NastavSlozku(fs::path(QFile::encodeName(slozka).toStdString()));
}

void TUlozeniForm::NastavSlozku(const fs::path& slozka) {
  slozka_ = ExistujiciSlozka(slozka);
  std::error_code chyba;
  // The process's working folder follows the dialog. The error_code overload reports a failure
  // instead of throwing, and the failure is ignored.
  fs::current_path(slozka_, chyba);
  Label1->setText(Zobrazeni(slozka_));
  const QSignalBlocker ticho(DriveComboBox1);
  QStringList mista;
  for (int i = 0; i < DriveComboBox1->count(); ++i) mista << DriveComboBox1->itemData(i).toString();
  // If MistoSlozky finds no place, indexOf gives -1 and the box shows no current place.
  DriveComboBox1->setCurrentIndex(static_cast<int>(mista.indexOf(MistoSlozky(mista, Label1->text()))));
  // One reading of the folder gives both lists.
  const ObsahSlozky obsah = PrectiSlozku(slozka_, vokin::Maska(maska_.toStdString()));
  NactiSlozky(obsah.slozky);
  NactiSoubory(obsah.soubory);
}

void TUlozeniForm::OtevriSlozku(const fs::path& slozka) {
  // Checked here because NastavSlozku would otherwise climb quietly to an ancestor. fs::exists
  // chooses which of the two messages is shown.
  if (!SlozkaLzeOtevrit(slozka)) {
    std::error_code chyba;
    hostitel_.Zprava(DruhZpravy::Chyba, Tlacitka::Ok,
                     ZUtf8(fs::exists(slozka, chyba) ? "Složku nelze otevřít: přístup odepřen"
                                                     : "Složku nelze otevřít: složka neexistuje"));
    return;
  }
  NastavSlozku(slozka);
  PoZmeneSeznamu();
}

void TUlozeniForm::NactiSlozky(const std::vector<PolozkaSlozky>& podslozky) {
  DirectoryListBox1->clear();
  const QIcon otevrena = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon zavrena = style()->standardIcon(QStyle::SP_DirIcon);
  // For slozka_ /home/u/x the rows are / (depth 0), home (1), u (2) and x (3), then its subfolders
  // at depth 4. The row of x stays current.
  fs::path cesta = "/";
  QListWidgetItem* aktualni = RadekSlozky(DirectoryListBox1, otevrena, QStringLiteral("/"), cesta, 0);
  int hloubka = 0;
  for (const fs::path& cast : slozka_.relative_path()) {
    // An empty component, from a trailing separator, would add a row with no name.
    if (cast.empty()) continue;
    cesta /= cast;
    aktualni = RadekSlozky(DirectoryListBox1, otevrena, Zobrazeni(cast), cesta, ++hloubka);
  }
  for (const PolozkaSlozky& podslozka : podslozky) {
    // The row's path is built from the native name, not from the shown one.
    RadekSlozky(DirectoryListBox1, zavrena, QString::fromStdString(podslozka.zobrazeni), slozka_ / podslozka.jmeno,
                hloubka + 1);
  }
  DirectoryListBox1->setCurrentItem(aktualni);
}

void TUlozeniForm::NactiSoubory(const std::vector<PolozkaSlozky>& soubory) {
  // While the signals are blocked, refilling the list does not reach the name box.
  const QSignalBlocker ticho(FileListBox1);
  FileListBox1->clear();
  for (const PolozkaSlozky& soubor : soubory) {
    auto* r = new QListWidgetItem(QString::fromStdString(soubor.zobrazeni), FileListBox1);
    r->setData(Qt::UserRole, Bajty(soubor.jmeno));
  }
  // With no file current, PoZmeneSeznamu falls back to the mask.
  FileListBox1->setCurrentRow(-1);
}

void TUlozeniForm::PoZmeneSeznamu() {
  const QListWidgetItem* vybrany = FileListBox1->currentItem();
  Edit1->setText(vybrany != nullptr ? vybrany->text() : maska_);
}

void TUlozeniForm::NastavFiltr(const QString& filtr) {
  FilterComboBox1->clear();
  const QStringList casti = filtr.split(QLatin1Char('|'));
  // The filter is read as label|mask pairs: "A|*.a|B|*.b" gives two entries. A trailing label
  // without its mask is dropped.
  for (qsizetype i = 0; i + 1 < casti.size(); i += 2) FilterComboBox1->addItem(casti[i], casti[i + 1]);
  FilterComboBox1->setCurrentIndex(0);
  NastavMasku(FilterComboBox1->currentData().toString());
}

void TUlozeniForm::NastavMasku(const QString& maska) {
  maska_ = maska;
  // The mask once for the whole listing, however many files the folder holds.
  if (isVisible()) NactiSoubory(PrectiSlozku(slozka_, vokin::Maska(maska_.toStdString())).soubory);
}

void TUlozeniForm::Btn_UlozitClick() {
  // The mode is recovered from the title and button text that NastavRezim set. An unknown pair
  // makes the click do nothing.
  const auto rezim = RezimPodleTitulku(windowTitle().toStdString(), Btn_Ulozit->text().toStdString());
  if (!rezim) return;
  // The dialog closes only when the core accepts the name; otherwise it stays open for another
  // try.
  if (vokin_.PrijmiJmeno(*rezim, slozka_, JmenoKPrijeti())) accept();
}

std::string TUlozeniForm::JmenoKPrijeti() const {
  const QString napsano = Edit1->text();
  // A typed name equal to a shown file name is replaced by that file's native bytes. Any other
  // text goes to the core as UTF-8.
  for (int i = 0; i < FileListBox1->count(); ++i) {
    const QListWidgetItem* r = FileListBox1->item(i);
    if (r->text() == napsano) return r->data(Qt::UserRole).toByteArray().toStdString();
  }
  return napsano.toStdString();
}

void TUlozeniForm::Btn_StornoClick() { reject(); }

namespace {

// The folder list's rows are indented: a typed letter jumps to the next
// folder whose name starts with it, as in the file list.
bool SkokNaPismeno(QListWidget* seznam, const QString& text) {
  // Only a single letter or digit counts; anything else falls through to the list's own key
  // handling.
  if (text.size() != 1 || !text[0].isLetterOrNumber()) return false;
  const int pocet = seznam->count();
  for (int i = 1; i <= pocet; ++i) {
    // The search starts at the row after the current one and wraps round. With 5 rows and row 3
    // current it checks rows 4, 0, 1, 2 and 3.
    QListWidgetItem* r = seznam->item((seznam->currentRow() + i) % pocet);
    if (r->text().trimmed().startsWith(text, Qt::CaseInsensitive)) {
      seznam->setCurrentItem(r);
      return true;
    }
  }
  // A letter that no row starts with is still consumed, so the list's own search does not jump on
  // the indented text.
  return true;
}

}  // namespace

bool TUlozeniForm::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // The buttons are not auto-default, so Enter on a focused button is turned into its click
    // here.
    if (enter && (objekt == Btn_Ulozit || objekt == Btn_Storno)) {
      static_cast<QPushButton*>(objekt)->click();
      return true;
    }
    if (objekt == DirectoryListBox1 && k->modifiers() == Qt::NoModifier &&
        SkokNaPismeno(DirectoryListBox1, k->text())) {
      return true;
    }
  }
  // Enter in the name box never reaches the dialog's default handling, which would close or reject
  // it.
  if (objekt == Edit1 && event->type() == QEvent::KeyPress) {
    const int klavesa = static_cast<QKeyEvent*>(event)->key();
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
      // A name with "*" is a mask for the list; anything else is the accept.
      if (Edit1->text().contains(QLatin1Char('*'))) {
        NastavMasku(Edit1->text());
      } else {
        Btn_UlozitClick();
      }
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

}  // namespace vokin
