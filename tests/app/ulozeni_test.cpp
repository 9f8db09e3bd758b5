// The file dialog as the pupil uses it: opened from the menu, the real
// dialog, typed names, clicks, keys, and the close question of the main window.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "prostredi.h"
#include "zpravy.h"

using namespace vokin;
namespace zpravy = vokin::testy::zpravy;

namespace {

// Collects every item's text with surrounding spaces trimmed, so comparisons ignore the
// indentation that the folder list puts in front of its entries.
QStringList Polozky(const QListWidget* seznam) {
  QStringList p;
  for (int i = 0; i < seznam->count(); ++i) p << seznam->item(i)->text().trimmed();
  return p;
}

// Returns the display texts of all combo entries in list order. The item data, such as the paths
// read in mistaDisku, is not included.
QStringList Polozky(const QComboBox* box) {
  QStringList p;
  for (int i = 0; i < box->count(); ++i) p << box->itemText(i);
  return p;
}

// Finds the first item whose trimmed text equals text and returns nullptr when none matches. Tests
// use that null result to show that an entry, such as a hidden folder, is absent.
QListWidgetItem* Polozka(QListWidget* seznam, const QString& text) {
  for (int i = 0; i < seznam->count(); ++i) {
    if (seznam->item(i)->text().trimmed() == text) return seznam->item(i);
  }
  return nullptr;
}

}  // namespace

// Drives the file dialog only through Form1's menu actions, key clicks and mouse clicks, then
// checks files on disk and the core state reached through prostredi_. Every test that touches disk
// calls Priprav first, because Cesta and the listings depend on slozka_.
class UlozeniTest : public testy::OknaTest {
  Q_OBJECT

 private:
  // A fresh folder for the dialog, with the start directory in it.
  void Priprav() {
    // Replacing the unique_ptr destroys the previous QTemporaryDir, and that removes its folder,
    // so each test sees only the files it writes itself.
    slozka_ = std::make_unique<QTemporaryDir>();
    // QVERIFY inside a helper returns from the helper only; the failure is still recorded against
    // the running test.
    QVERIFY(slozka_->isValid());
    // The dialog opens in this folder from now on, so its lists show only what the test puts
    // there.
    UlozeniForm->NastavSlozku(slozka_->path());
  }
  // jmeno may contain a subfolder such as "pod" or "ulohy/x". The result is an absolute path under
  // slozka_, which must already exist.
  QString Cesta(const QString& jmeno) const { return slozka_->filePath(jmeno); }
  void Zapis(const QString& jmeno, const QByteArray& obsah) {
    QFile f(Cesta(jmeno));
    // A failed open is reported and nothing is written. The QFile destructor closes the file, so
    // the bytes are on disk when the helper returns.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }
  QByteArray Obsah(const QString& jmeno) const {
    QFile f(Cesta(jmeno));
    // A missing or unreadable file yields an empty array, so comparing a missing file against
    // expected content fails instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Triggers a menu item that opens the modal dialog, does akce inside it and
  // closes it with Storno if akce left it open. True when akce ran.
  bool VDialogu(QAction* polozka, const std::function<void()>& akce) {
    // Stays false when the timer fires but the dialog is not showing, that is, when the menu
    // action did not open it.
    bool probehlo = false;
    // The zero-delay timer is queued before trigger. Because the dialog is modal, its own event
    // loop runs this lambda once it is shown.
    QTimer::singleShot(0, UlozeniForm, [&] {
      if (!UlozeniForm->isVisible()) return;
      probehlo = true;
      akce();
      // The Storno click ends the nested event loop when akce left the dialog open; without it
      // trigger would never return.
      if (UlozeniForm->isVisible()) UlozeniForm->Btn_Storno->click();
    });
    // trigger returns only after the modal dialog has closed, so probehlo has its final value
    // here.
    polozka->trigger();
    return probehlo;
  }
  std::vector<std::string> Texty() const {
    std::vector<std::string> t;
    // Copies the message texts in the order the environment recorded them. This lets a whole test
    // assert the exact set of questions it expected.
    for (const auto& z : prostredi_->zpravy) t.push_back(z.text);
    return t;
  }
  // Returns an empty string when no message exists, so that callers never call back() on an empty
  // vector.
  std::string PosledniZprava() const { return prostredi_->zpravy.empty() ? "" : prostredi_->zpravy.back().text; }
  Vokin& Jadro() { return prostredi_->Jadro(); }
  // A city file 4 wide and vyska high with a wall in the top-left corner.
  QByteArray MestoVysky(int vyska, int x) {
    // Width 4, then the height line. For example, MestoVysky(5, 3) gives "4", "5", "z   ", four
    // lines of four spaces, and then "3", "2", "1", each line ending in CRLF.
    QByteArray s = "4\r\n" + QByteArray::number(vyska) + "\r\n";
    for (int i = 0; i < vyska; ++i) s += i == 0 ? "z   \r\n" : "    \r\n";
    return s + QByteArray::number(x) + "\r\n2\r\n1\r\n";
  }

  // Owns the current test folder. Priprav replaces it, and jmenaVeWindows1250 replaces it
  // directly. Cesta, Zapis and Obsah dereference it, so it must be set before they are called.
  std::unique_ptr<QTemporaryDir> slozka_;

 private slots:
  // Each row names the menu action by object name and gives the expected title, button text,
  // filter entries, initial name text and file list for one of the dialog's modes.
  void ctyriRezimy_data() {
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<QStringList>("filtry");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QStringList>("soubory");
    const QStringList projekty{"Prográmky", "Všechny soubory"};
    const QStringList mesta{"Vokinovo město", "Všechny soubory"};
    // Saving a project starts with the name Prog1 and lists both .vok files whatever their letter
    // case.
    QTest::newRow("Projekt > Uložit") << "Uloit1"
                                      << "Uložení"
                                      << "Uložit" << projekty << "Prog1" << QStringList{"a.vok", "B.VOK"};
    // Loading starts with the mask itself in the name box instead of a file name.
    QTest::newRow("Projekt > Načíst") << "Otevrit1"
                                      << "Načtení"
                                      << "Načíst" << projekty << "*.vok" << QStringList{"a.vok", "B.VOK"};
    QTest::newRow("Město > Uložit") << "Ulozit1"
                                    << "Uložení města"
                                    << "Uložit" << mesta << "Mesto1" << QStringList{"c.mes"};
    QTest::newRow("Město > Načíst") << "Nacist1"
                                    << "Načtení města"
                                    << "Načíst" << mesta << "*.mes" << QStringList{"c.mes"};
  }
  void ctyriRezimy() {
    QFETCH(QString, polozka);
    QFETCH(QString, titulek);
    QFETCH(QString, tlacitko);
    QFETCH(QStringList, filtry);
    QFETCH(QString, jmeno);
    QFETCH(QStringList, soubory);
    Priprav();
    // Two .vok files differing in case, one city, one .txt that only the all-files filter shows,
    // and one hidden .vok that must never appear.
    for (const char* j : {"B.VOK", "a.vok", "c.mes", "d.txt", ".skryty.vok"}) Zapis(j, "x");
    // The action is looked up by the object name from the row. VDialogu returns false if the
    // dialog never showed.
    QVERIFY(VDialogu(Form1->findChild<QAction*>(polozka), [&] {
      QCOMPARE(UlozeniForm->windowTitle(), titulek);
      QCOMPARE(UlozeniForm->Btn_Ulozit->text(), tlacitko);
      QCOMPARE(Polozky(UlozeniForm->FilterComboBox1), filtry);
      QCOMPARE(UlozeniForm->Edit1->text(), jmeno);
      // Hidden files are not listed; the order does not look at letter case.
      QCOMPARE(Polozky(UlozeniForm->FileListBox1), soubory);
      QCOMPARE(UlozeniForm->Label1->text(), slozka_->path());
      // QTRY_COMPARE retries until the focus arrives, because focus may only land after the show
      // events have been processed.
      QTRY_COMPARE(QApplication::focusWidget(), UlozeniForm->Edit1);
      // The second filter lists every file.
      UlozeniForm->FilterComboBox1->activated(1);
      // Sorted without regard to case, so "B.VOK" falls between "a.vok" and "c.mes". The hidden
      // file is still left out.
      QCOMPARE(Polozky(UlozeniForm->FileListBox1), (QStringList{"a.vok", "B.VOK", "c.mes", "d.txt"}));
      QCOMPARE(UlozeniForm->Edit1->text(), QStringLiteral("*.*"));
    }));
    // The dialog was closed by the Storno click inside VDialogu, not by the checks.
    QVERIFY(!UlozeniForm->isVisible());
  }

  // Each row gives the menu action, the text typed into the name box and the path, relative to the
  // test folder, where the saved file must appear.
  void ulozeniSpravnymJmenem_data() {
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("soubor");
    QTest::newRow("Prog1 gets .vok") << "Uloit1"
                                     << "Prog1"
                                     << "Prog1.vok";
    // The expected file keeps the typed name exactly, with no .mes appended.
    QTest::newRow("a dot in a folder part") << "Ulozit1"
                                            << "verze.2/mesto"
                                            << "verze.2/mesto";
    // The backslash separates folders like a slash, and the city suffix is added: ulohy/ulice.mes.
    QTest::newRow("backslash as slash") << "Ulozit1"
                                        << "ulohy\\ulice"
                                        << "ulohy/ulice.mes";
    // A leading slash does not reach the filesystem root; the file lands under the test folder as
    // ulohy/x.mes.
    QTest::newRow("absolute stays below") << "Ulozit1"
                                          << "/ulohy/x"
                                          << "ulohy/x.mes";
    QTest::newRow("Czech letters") << "Uloit1"
                                   << "Šnek žlutý"
                                   << "Šnek žlutý.vok";
  }
  void ulozeniSpravnymJmenem() {
    QFETCH(QString, polozka);
    QFETCH(QString, napsano);
    QFETCH(QString, soubor);
    Priprav();
    // Two of the rows save into these subfolders, so they have to exist before the dialog writes.
    QDir(slozka_->path()).mkdir("verze.2");
    QDir(slozka_->path()).mkdir("ulohy");
    prostredi_->Napis("POLOZ");
    QVERIFY(VDialogu(Form1->findChild<QAction*>(polozka), [&] {
      // The name box has the keyboard with its text selected: typing replaces it.
      testy::Pis(UlozeniForm->Edit1, napsano);
      QTest::keyClick(UlozeniForm->Edit1, Qt::Key_Return);
      QVERIFY(!UlozeniForm->isVisible());
    }));
    // QVERIFY2 prints the expected relative path when the file is missing.
    QVERIFY2(QFile::exists(Cesta(soubor)), qPrintable(soubor));
    QVERIFY(prostredi_->zpravy.empty());
  }

  // With the all-files filter, the Save button given a wildcard name warns and leaves the list
  // alone. Enter applies the same text as a mask, matching without regard to case.
  void maskaNaTlacitkuANaEnteru() {
    Priprav();
    for (const char* j : {"PROG1.VOK", "a.vok", "b.mes"}) Zapis(j, "x");
    QVERIFY(VDialogu(Form1->Otevrit1, [&] {
      UlozeniForm->FilterComboBox1->activated(1);
      UlozeniForm->Edit1->setText("*.VOK");
      UlozeniForm->Btn_Ulozit->click();
      QCOMPARE(PosledniZprava(), zpravy::Nevyhovujici);
      QCOMPARE(prostredi_->zpravy.back().druh, DruhZpravy::Varovani);
      QVERIFY(UlozeniForm->isVisible());
      // Three files are still listed, so the button click did not filter the list.
      QCOMPARE(Polozky(UlozeniForm->FileListBox1).size(), 3);
      QTest::keyClick(UlozeniForm->Edit1, Qt::Key_Return);
      // Enter filtered by the mask: *.VOK kept both project files whatever their case and dropped
      // b.mes.
      QCOMPARE(Polozky(UlozeniForm->FileListBox1), (QStringList{"a.vok", "PROG1.VOK"}));
      QCOMPARE(UlozeniForm->Edit1->text(), QStringLiteral("*.VOK"));
      // Still only the warning from the button click: applying a mask with Enter adds no message.
      QCOMPARE(prostredi_->zpravy.size(), size_t{1});
      UlozeniForm->Edit1->setText("prog?");
      QTest::keyClick(UlozeniForm->Edit1, Qt::Key_Return);
      // This mask, applied with Enter, gets the same warning, and the dialog stays open.
      QCOMPARE(PosledniZprava(), zpravy::Nevyhovujici);
      QVERIFY(UlozeniForm->isVisible());
    }));
  }

  // A focused button is pressed with Enter as with the space bar.
  void enterNaTlacitku() {
    Priprav();
    // Return on the focused Save button saves, and the project suffix is appended to "enter".
    QVERIFY(VDialogu(Form1->Uloit1, [&] {
      UlozeniForm->Edit1->setText("enter");
      UlozeniForm->Btn_Ulozit->setFocus();
      QTest::keyClick(UlozeniForm->Btn_Ulozit, Qt::Key_Return);
      QVERIFY(!UlozeniForm->isVisible());
    }));
    QVERIFY(QFileInfo::exists(Cesta("enter.vok")));
    QVERIFY(VDialogu(Form1->Uloit1, [&] {
      // Keypad Enter on the focused Storno button closes the dialog as a click would.
      QTest::keyClick(UlozeniForm->Btn_Storno, Qt::Key_Enter);
      QVERIFY(!UlozeniForm->isVisible());
    }));
  }

  // A letter typed in the folder list jumps to the next folder starting with
  // it, whatever its indentation.
  void pismenoVSeznamuSlozek() {
    Priprav();
    for (const char* d : {"alfa", "beta", "Bota", "cesta"}) QVERIFY(QDir(slozka_->path()).mkdir(d));
    // Priprav set the folder before these subfolders existed, so it is set again to rebuild the
    // list with them.
    UlozeniForm->NastavSlozku(slozka_->path());
    QListWidget* slozky = UlozeniForm->DirectoryListBox1;
    // The first B picks "beta". The second B moves on to "Bota", so the match ignores case and
    // continues from the current entry.
    QTest::keyClick(slozky, Qt::Key_B, Qt::NoModifier);
    QCOMPARE(slozky->currentItem()->text().trimmed(), QStringLiteral("beta"));
    QTest::keyClick(slozky, Qt::Key_B, Qt::NoModifier);
    QCOMPARE(slozky->currentItem()->text().trimmed(), QStringLiteral("Bota"));
    QTest::keyClick(slozky, Qt::Key_C, Qt::NoModifier);
    QCOMPARE(slozky->currentItem()->text().trimmed(), QStringLiteral("cesta"));
  }

  void klepnutiADvojklepnuti() {
    Priprav();
    // The two files are written in reverse name order; the test finds b.mes by its text, not by
    // its row.
    Zapis("b.mes", MestoVysky(5, 3));
    Zapis("a.mes", MestoVysky(6, 2));
    QVERIFY(VDialogu(Form1->Nacist1, [&] {
      QListWidget* seznam = UlozeniForm->FileListBox1;
      QListWidgetItem* b = Polozka(seznam, "b.mes");
      QVERIFY(b);
      // Clicks go to the viewport at the centre of the item's rectangle, where QListWidget
      // receives mouse input.
      QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(b).center());
      QCOMPARE(UlozeniForm->Edit1->text(), QStringLiteral("b.mes"));
      // A single click only copies the name into the box. The city keeps the height it had before
      // the dialog, 10.
      QCOMPARE(Jadro().Mesto().VyskaMesta(), int16_t{10});
      QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(b).center());
      QVERIFY(!UlozeniForm->isVisible());
    }));
    // The double click loaded b.mes, whose height is 5, and recorded its name as the document's
    // city name.
    QCOMPARE(Jadro().Mesto().VyskaMesta(), int16_t{5});
    QCOMPARE(Jadro().Dokument().JmenoMesta, std::string("b.mes"));
  }

  void prepsaniAnoANe() {
    Priprav();
    Zapis("stary.vok", "puvodni\r\n");
    // The prepared answer to the next question is No.
    prostredi_->odpovedAno = false;
    QVERIFY(VDialogu(Form1->Uloit1, [&] {
      UlozeniForm->Edit1->setText("stary");
      UlozeniForm->Btn_Ulozit->click();
      // The overwrite question is raised as a confirmation, and the dialog stays open after No.
      QCOMPARE(PosledniZprava(), zpravy::Prepsat);
      QCOMPARE(prostredi_->zpravy.back().druh, DruhZpravy::Potvrzeni);
      QVERIFY(UlozeniForm->isVisible());
      QCOMPARE(Obsah("stary.vok"), QByteArray("puvodni\r\n"));
      // After No the file still holds its old bytes, yet the project name is already stary.vok.
      QCOMPARE(Jadro().Dokument().JmenoProjektu, std::string("stary.vok"));
      prostredi_->odpovedAno = true;
      UlozeniForm->Btn_Ulozit->click();
      QVERIFY(!UlozeniForm->isVisible());
    }));
    // With Yes the file is rewritten, and it now starts with the project's own text.
    QVERIFY(Obsah("stary.vok").startsWith("4\r\nVLEVO VBOK\r\n"));
  }

  void chybejiciAPoskozenySoubor() {
    Priprav();
    prostredi_->Napis("POCHOP TAM");
    prostredi_->Napis("KROK");
    prostredi_->Napis("KONEC");
    prostredi_->Napis("POLOZ");
    // A short project file that the loader must reject.
    Zapis("rozbity.vok", "2\r\nKROK\r\n");
    // Snapshots of the memory lines and the city, compared after the dialog to show that neither
    // failed load changed them.
    const auto radky = Jadro().Pamet().Radky();
    const Mesto mesto = Jadro().Mesto();
    QVERIFY(VDialogu(Form1->Otevrit1, [&] {
      UlozeniForm->Edit1->setText("neni");
      QTest::keyClick(UlozeniForm->Edit1, Qt::Key_Return);
      // The message joins the missing-file text and the full path with .vok appended, separated by
      // a newline.
      QCOMPARE(PosledniZprava(), zpravy::Neexistuje + "\n" + Cesta("neni.vok").toStdString());
      QCOMPARE(prostredi_->zpravy.back().druh, DruhZpravy::Informace);
      QVERIFY(UlozeniForm->isVisible());
      UlozeniForm->Edit1->setText("rozbity");
      QTest::keyClick(UlozeniForm->Edit1, Qt::Key_Return);
      QCOMPARE(prostredi_->zpravy.back().druh, DruhZpravy::Chyba);
      // The corrupt file gives an error whose text starts with this phrase, and the dialog stays
      // open.
      QVERIFY(PosledniZprava().starts_with("Soubor je poškozen"));
      QVERIFY(UlozeniForm->isVisible());
    }));
    QCOMPARE(Jadro().Pamet().Radky(), radky);
    QVERIFY(Jadro().Mesto().StejneJako(mesto));
  }

  void escZKazdehoPrvku_data() {
    // One row per named child of the dialog, plus the form itself. Each row's focused widget
    // receives Escape.
    QTest::addColumn<QString>("prvek");
    for (const char* p : {"Edit1", "FileListBox1", "DirectoryListBox1", "DriveComboBox1", "FilterComboBox1",
                          "Btn_Ulozit", "Btn_Storno", "UlozeniForm"}) {
      QTest::newRow(p) << p;
    }
  }
  void escZKazdehoPrvku() {
    QFETCH(QString, prvek);
    Priprav();
    bool zavreno = false;
    QVERIFY(VDialogu(Form1->Uloit1, [&] {
      // The form is matched by its row name; the children are looked up by object name.
      QWidget* w = prvek == "UlozeniForm" ? UlozeniForm : UlozeniForm->findChild<QWidget*>(prvek);
      QVERIFY(w);
      w->setFocus();
      QTest::keyClick(w, Qt::Key_Escape);
      // Visibility is read here, because VDialogu would otherwise close the dialog with Storno and
      // hide whether Escape worked.
      zavreno = !UlozeniForm->isVisible();
    }));
    QVERIFY(zavreno);
    // The folder is still empty, so Escape closed without saving anything.
    QVERIFY(QDir(slozka_->path()).isEmpty());
  }

  void slozkaZustavaMeziOtevrenimi() {
    Priprav();
    QDir(slozka_->path()).mkdir("pod");
    QDir(slozka_->path()).mkdir(".skryta");
    QVERIFY(VDialogu(Form1->Ulozit1, [&] {
      QListWidget* slozky = UlozeniForm->DirectoryListBox1;
      // The hidden folder is not listed.
      QVERIFY(!Polozka(slozky, ".skryta"));
      slozky->setCurrentItem(Polozka(slozky, "pod"));
      // Return on a folder entry enters it. The name box then shows the city mask.
      QTest::keyClick(slozky, Qt::Key_Return);
      QCOMPARE(UlozeniForm->Label1->text(), Cesta("pod"));
      QCOMPARE(UlozeniForm->Edit1->text(), QStringLiteral("*.mes"));
      QTest::keyClick(UlozeniForm, Qt::Key_Escape);
    }));
    // Leaving the dialog also moved the process's current directory into the chosen folder.
    QCOMPARE(QDir::currentPath(), Cesta("pod"));
    QVERIFY(VDialogu(Form1->Otevrit1, [&] {
      // A dialog in another mode opens in the same folder.
      QCOMPARE(UlozeniForm->Label1->text(), Cesta("pod"));
      // The path from the root down is listed too: the pupil climbs back up.
      QListWidgetItem* nahoru = Polozka(UlozeniForm->DirectoryListBox1, QDir(slozka_->path()).dirName());
      QVERIFY(nahoru);
      // The signal is emitted directly, as if the pupil had activated the parent entry.
      emit UlozeniForm->DirectoryListBox1->itemActivated(nahoru);
      QCOMPARE(UlozeniForm->Label1->text(), slozka_->path());
    }));
  }

  void mistaDisku() {
    Priprav();
    QVERIFY(VDialogu(Form1->Uloit1, [&] {
      QStringList mista;
      for (int i = 0; i < UlozeniForm->DriveComboBox1->count(); ++i) {
        // The places are read from the item data, not from the display text.
        mista << UlozeniForm->DriveComboBox1->itemData(i).toString();
      }
      QCOMPARE(mista.value(0), QStringLiteral("/"));
      // The home folder is expected second unless it is the root itself.
      if (QDir::homePath() != "/") QCOMPARE(mista.value(1), QDir::homePath());
      QVERIFY(!mista.contains("/proc") && !mista.contains("/sys") && !mista.contains("/dev"));
      // The folder's place is chosen; choosing the root moves the lists there.
      QCOMPARE(UlozeniForm->DriveComboBox1->currentData().toString(), QStringLiteral("/"));
      // Choosing the first place moves the folder label to the root.
      UlozeniForm->DriveComboBox1->activated(0);
      QCOMPARE(UlozeniForm->Label1->text(), QStringLiteral("/"));
    }));
  }

  void velikostPismenPriNacitani() {
    Priprav();
    // A project text is followed by the city block from MestoVysky(7, 4).
    Zapis("PROG1.VOK",
          "4\r\nVLEVO VBOK\r\nKROK\r\nPOLOZ\r\nZVEDNI\r\nPOCHOP Z\r\nKONEC\r\n\xFE\xFF\xFFMESTO\xFF\xFF\xFE\r\n" +
              MestoVysky(7, 4));
    QVERIFY(VDialogu(Form1->Otevrit1, [&] {
      // The default mask lists the upper-case file.
      QCOMPARE(Polozky(UlozeniForm->FileListBox1), QStringList{"PROG1.VOK"});
      // The name is typed in lower case without a suffix, yet the upper-case file is the one
      // loaded.
      UlozeniForm->Edit1->setText("prog1");
      QTest::keyClick(UlozeniForm->Edit1, Qt::Key_Return);
      QVERIFY(!UlozeniForm->isVisible());
    }));
    // The city height comes from the city part stored in the project file.
    QCOMPARE(Jadro().Mesto().VyskaMesta(), int16_t{7});
    QCOMPARE(Jadro().Pamet().PocetRadku(), 2);
  }

  void novyProjektANazvy() {
    Priprav();
    prostredi_->Napis("POCHOP TAM");
    prostredi_->Napis("KROK");
    prostredi_->Napis("KONEC");
    Zapis("vysoke.mes", MestoVysky(15, 3));
    QVERIFY(VDialogu(Form1->Nacist1, [&] {
      UlozeniForm->Edit1->setText("vysoke");
      // The file is loaded with the Save/Load button instead of Enter.
      UlozeniForm->Btn_Ulozit->click();
    }));
    QCOMPARE(Jadro().Mesto().VyskaMesta(), int16_t{15});
    QVERIFY(VDialogu(Form1->Uloit1, [&] {
      UlozeniForm->Edit1->setText("muj");
      UlozeniForm->Btn_Ulozit->click();
    }));
    // Unsaved (the robot turned) and No: nothing changes.
    prostredi_->Napis("VLEVO VBOK");
    prostredi_->odpovedAno = false;
    Form1->Novy->trigger();
    QCOMPARE(PosledniZprava(), zpravy::Ztrata);
    // After No the command list is unchanged and the wall from the city file's top-left corner is
    // still there.
    QCOMPARE(Jadro().Pamet().Seznam().size(), size_t{5});
    QCOMPARE(Jadro().Mesto().Kod(1, 1), 'z');
    // Yes: the robot goes to the bottom row of the loaded city.
    prostredi_->odpovedAno = true;
    Form1->Novy->trigger();
    QCOMPARE(Jadro().Pamet().Seznam().size(), size_t{4});
    // With Yes the list drops back to four entries. The robot stands at Y 15, the loaded city's
    // height, and the wall is cleared.
    QCOMPARE(Jadro().Mesto().Y(), int16_t{15});
    QCOMPARE(Jadro().Mesto().Kod(1, 1), ' ');
    // The new project resets the project name to Prog1, while the city dialog keeps the name
    // vysoke.mes.
    QVERIFY(VDialogu(Form1->Uloit1, [&] { QCOMPARE(UlozeniForm->Edit1->text(), QStringLiteral("Prog1")); }));
    QVERIFY(VDialogu(Form1->Ulozit1, [&] { QCOMPARE(UlozeniForm->Edit1->text(), QStringLiteral("vysoke.mes")); }));
  }

  // A pupil's whole lesson: two commands taught, a city built with the
  // palette's edits, both saved through the dialog, a new project, both loaded back,
  // and the command runs to the same city as before.
  void celaLekce() {
    Priprav();
    // Teaches TAM, which steps and puts a mark, and OTOC, which is two left turns.
    for (const char* r :
         {"POCHOP TAM", "KROK", "POLOZ", "KONEC", "POCHOP OTOC", "VLEVO VBOK", "VLEVO VBOK", "KONEC"}) {
      prostredi_->Napis(r);
    }
    // The city before the palette edits, used to show that the edits changed it.
    const Mesto prazdne = Jadro().Mesto();
    // The palette's edits, as its buttons make them: robot north twice, a
    // wall, east, nine marks, east, a mark.
    Vokin& v = Jadro();
    v.UpravPaletou(UpravaPalety::Posun, Sever);
    v.UpravPaletou(UpravaPalety::Posun, Sever);
    v.UpravPaletou(UpravaPalety::PrepniZed);
    v.UpravPaletou(UpravaPalety::Posun, Vychod);
    v.UpravPaletou(UpravaPalety::DevetZnacek);
    v.UpravPaletou(UpravaPalety::Posun, Vychod);
    v.UpravPaletou(UpravaPalety::PolozZnacku);
    QVERIFY(!Jadro().Mesto().StejneJako(prazdne));
    const Mesto postavene = Jadro().Mesto();
    // Types the name into the dialog, presses Enter and expects the dialog to close, that is, the
    // load or save went through.
    const auto napisDoDialogu = [&](QAction* polozka, const QString& jmeno) {
      QVERIFY(VDialogu(polozka, [&] {
        testy::Pis(UlozeniForm->Edit1, jmeno);
        QTest::keyClick(UlozeniForm->Edit1, Qt::Key_Return);
        QVERIFY(!UlozeniForm->isVisible());
      }));
    };
    napisDoDialogu(Form1->Uloit1, "lekce");
    // The space in the name is kept; the city is saved separately from the project.
    napisDoDialogu(Form1->Ulozit1, "moje mesto");
    prostredi_->Napis("TAM");
    prostredi_->Napis("OTOC");
    // The city after running both taught commands, which the reloaded project must reach again.
    const Mesto cil = Jadro().Mesto();

    // No answer is set before this trigger. The single Ztrata message checked at the end is the
    // only message of the whole lesson.
    Form1->Novy->trigger();
    QCOMPARE(Jadro().Pamet().Seznam().size(), size_t{4});
    // The new project keeps four entries in the command list and no lines.
    QVERIFY(Jadro().Pamet().Radky().empty());
    // The city saved alone first, then the project: the project's city wins.
    napisDoDialogu(Form1->Nacist1, "moje mesto");
    QVERIFY(Jadro().Mesto().StejneJako(postavene));
    Form1->Nov2->trigger();
    napisDoDialogu(Form1->Otevrit1, "lekce");
    // Both taught commands came back with the project, after the four entries present in a new
    // project.
    QCOMPARE(Jadro().Pamet().Seznam(),
             (std::vector<Text>{"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", "TAM", "OTOC"}));
    // The project's stored city, as built by the palette, replaced the separately loaded one.
    QVERIFY(Jadro().Mesto().StejneJako(postavene));
    prostredi_->Napis("TAM");
    prostredi_->Napis("OTOC");
    // Running the reloaded commands reproduces the city from before the new project.
    QVERIFY(Jadro().Mesto().StejneJako(cil));
    QCOMPARE(Texty(), std::vector<std::string>{zpravy::Ztrata});
  }

  void zavreniSeZeptaJenPoZmene_data() {
    // Each row gives the lines typed, whether the project is saved afterwards and whether closing
    // must ask.
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<bool>("ulozit");
    QTest::addColumn<bool>("ptaSe");
    QTest::newRow("nothing changed") << QStringList{} << false << false;
    QTest::newRow("robot moved") << QStringList{"KROK"} << false << true;
    QTest::newRow("mark put") << QStringList{"POLOZ"} << false << true;
    QTest::newRow("command learned") << QStringList{"POCHOP TAM", "KROK", "KONEC"} << false << true;
    QTest::newRow("definition unfinished") << QStringList{"POCHOP TAM"} << false << true;
    // Four left turns are typed, and closing is expected not to ask.
    QTest::newRow("turned round") << QStringList{"VLEVO VBOK", "VLEVO VBOK", "VLEVO VBOK", "VLEVO VBOK"} << false
                                  << false;
    // Saving after the changes means closing must not ask.
    QTest::newRow("changed and saved") << QStringList{"POCHOP TAM", "KROK", "KONEC", "TAM"} << true << false;
  }
  void zavreniSeZeptaJenPoZmene() {
    QFETCH(QStringList, radky);
    QFETCH(bool, ulozit);
    QFETCH(bool, ptaSe);
    Priprav();
    for (const QString& r : radky) prostredi_->Napis(r);
    if (ulozit) {
      // The Save button is clicked without typing a name, so the default name is saved.
      QVERIFY(VDialogu(Form1->Uloit1, [&] { UlozeniForm->Btn_Ulozit->click(); }));
    }
    prostredi_->odpovedAno = false;
    // The shorter wait is used where the application is expected to stay open after the No answer.
    const bool skoncila = testy::AplikaceSkonci([&] { Form1->close(); }, ptaSe ? 300 : 20000);
    // The application ends exactly when no question is expected.
    QCOMPARE(skoncila, !ptaSe);
    QCOMPARE(Texty(), ptaSe ? std::vector<std::string>{zpravy::Ztrata} : std::vector<std::string>{});
    if (ptaSe) {
      QCOMPARE(prostredi_->zpravy.back().druh, DruhZpravy::Varovani);
      QVERIFY(Form1->isVisible());
      prostredi_->odpovedAno = true;
      // With Yes, Konec1 ends the application.
      QVERIFY(testy::AplikaceSkonci([&] { Form1->Konec1->trigger(); }));
    }
  }

  void zavreniBehemBehuSeZepta() {
    prostredi_->Napis("POCHOP DALEKO");
    prostredi_->Napis("OPAKUJ 6");
    prostredi_->Napis("KROK");
    prostredi_->Napis("KONEC");
    prostredi_->Napis("KONEC");
    // Sets the speed scroll bar to 99.
    RychlostVokinaForm->ScrollBar1->setValue(99);
    prostredi_->odpovedAno = false;
    int prodlev = 0;
    // Closes the main window at the second pause of the run, while DALEKO is still stepping.
    prostredi_->Hostitel().priProdleve = [&] {
      if (++prodlev == 2) Form1->close();
    };
    // The run proceeds after the No answer to the close question.
    prostredi_->Napis("DALEKO");
    // No: the run went on to its end and the application stays.
    QCOMPARE(Texty(), std::vector<std::string>{zpravy::Ztrata});
    // The run finished all six repetitions after the question.
    QCOMPARE(Jadro().Mesto().X(), int16_t{7});
    QVERIFY(Form1->isVisible());
    // The command line is enabled again once the run has ended.
    QVERIFY(OvladaniForm->Radek->isEnabled());
  }

  // Files and folders copied from school computers are named in
  // Windows-1250: listed decoded, opened and saved back by their own bytes,
  // also when Vokin was started inside such a folder.
  void jmenaVeWindows1250() {
    // Priprav is not used: the start folder must be the byte-named subfolder, which is passed to
    // ZacniVeSlozce.
    slozka_ = std::make_unique<QTemporaryDir>();
    const std::string slozka = QFile::encodeName(slozka_->path()).toStdString() + "/\xDAkoly";  // "Úkoly"
    const std::string soubor = slozka + "/\xFAloha.mes";                                        // "úloha.mes"
    // POSIX mkdir takes the raw bytes, so the folder name is not converted by Qt.
    QVERIFY(::mkdir(slozka.c_str(), 0755) == 0);
    // QTemporaryDir cannot remove what Qt cannot name.
    struct Uklid {
      std::string cesta;
      ~Uklid() { std::filesystem::remove_all(cesta); }
    } uklid{slozka};
    {
      // The inner block closes the stream, so the city file is complete before Vokin starts.
      std::ofstream f(soubor, std::ios::binary);
      f << MestoVysky(5, 3).toStdString();
    }
    ZacniVeSlozce(slozka);
    // The start folder is kept as its original bytes, not as a decoded name.
    QCOMPARE(Jadro().Dokument().PocatecniAdresar, std::filesystem::path(slozka));
    QVERIFY(VDialogu(Form1->Nacist1, [&] {
      // The label and the file list show the decoded names.
      QCOMPARE(UlozeniForm->Label1->text(), slozka_->path() + QStringLiteral("/Úkoly"));
      QCOMPARE(Polozky(UlozeniForm->FileListBox1), QStringList{"úloha.mes"});
      UlozeniForm->FileListBox1->setCurrentRow(0);
      UlozeniForm->Btn_Ulozit->click();
      QVERIFY(!UlozeniForm->isVisible());
    }));
    QVERIFY2(prostredi_->zpravy.empty(), PosledniZprava().c_str());
    QCOMPARE(Jadro().Mesto().VyskaMesta(), int16_t{5});
    prostredi_->Napis("POLOZ");
    QVERIFY(VDialogu(Form1->Ulozit1, [&] {
      UlozeniForm->FilterComboBox1->activated(1);
      QListWidgetItem* uloha = Polozka(UlozeniForm->FileListBox1, "úloha.mes");
      QVERIFY(uloha);
      UlozeniForm->FileListBox1->setCurrentItem(uloha);
      // Selecting a file copies its decoded name into the box.
      QCOMPARE(UlozeniForm->Edit1->text(), QStringLiteral("úloha.mes"));
      QTest::keyClick(UlozeniForm->Edit1, Qt::Key_Return);
      QVERIFY(!UlozeniForm->isVisible());
    }));
    // Only the overwrite question appeared, so the save targeted the existing file.
    QCOMPARE(Texty(), std::vector<std::string>{zpravy::Prepsat});
    std::vector<std::string> jmena;
    for (const auto& p : std::filesystem::directory_iterator(slozka)) jmena.push_back(p.path().filename());
    // The folder still holds exactly one entry with the original byte name. The save did not
    // create a second file under a re-encoded name.
    QCOMPARE(jmena, std::vector<std::string>{"\xFAloha.mes"});
    std::ifstream f(soubor, std::ios::binary);
    const std::string obsah{std::istreambuf_iterator<char>(f), {}};
    QVERIFY(obsah != MestoVysky(5, 3).toStdString());
  }

  // The folder of the last opening was removed meanwhile: the dialog shows the
  // nearest one left and says so.
  void zmizelaSlozkaSeOznami() {
    Priprav();
    QVERIFY(QDir(slozka_->path()).mkpath("pryc/hloubeji"));
    // The dialog remembers a folder two levels below the test folder, and that folder is then
    // deleted with its parent.
    UlozeniForm->NastavSlozku(Cesta("pryc/hloubeji"));
    QVERIFY(QDir(Cesta("pryc")).removeRecursively());
    QVERIFY(VDialogu(Form1->Ulozit1, [&] {
      // QTRY_VERIFY waits for the message, which may be raised after the dialog is shown.
      QTRY_VERIFY(!prostredi_->zpravy.empty());
      QCOMPARE(prostredi_->zpravy.back().druh, DruhZpravy::Informace);
      QCOMPARE(PosledniZprava(), "Složku nelze otevřít:\n" + Cesta("pryc/hloubeji").toStdString() +
                                     "\nSeznam ukazuje nejbližší složku nad ní.");
      // Both removed levels are skipped, and the list falls back to the test folder.
      QCOMPARE(UlozeniForm->Label1->text(), slozka_->path());
    }));
  }
};

// Creates the application object and runs every private slot, with its data rows. The .moc include
// is needed for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(UlozeniTest)
#include "ulozeni_test.moc"
