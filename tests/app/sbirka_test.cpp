// The task collection dialog over a small collection of its own, the About
// box and the textbook command.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "app/shell/data.h"
#include "zpravy.h"
#include "app/shell/ikona.h"
#include "app/shell/oprog.h"
#include "app/shell/ucebnice.h"
#include "app/tasks/sbirka.h"
#include "city/obrazek_programu.h"
#include "files/mesto_soubor.h"
#include "files/projekt_soubor.h"
#include "app/shell/hlaform.h"
#include "app/shell/okna_aplikace.h"
#include "prostredi.h"

using namespace vokin;
namespace zpravy = vokin::testy::zpravy;

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, because QFile does not create them and paths such as
// "Úlohy/Město.mes" or "doc/obrazky/mesto.png" would fail to open otherwise. The bytes are written
// as given, with no conversion, so a caller that needs an encoding must convert the text before
// passing it. A failed QVERIFY here returns only from this helper: the test is marked failed, but
// the caller goes on.
void Zapis(const QString& cesta, const std::string& obsah) {
  QDir().mkpath(QFileInfo(cesta).path());
  QFile f(cesta);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(obsah.data(), static_cast<qint64>(obsah.size()));
}

// Three tasks: the first with a city (named with "\" and in another letter
// case than the file) and a solution, the second with neither (a lone "~" and
// a one-character line), the third with a solution only.
const char* const Sbirka =
    "Úvod, který se nečte\r\n"
    "+++\r\nPrvní úloha\r\nDojdi ke zdi.\r\n\r\nPříkaz: KE ZDI\r\n~Úlohy\\MĚSTO.MES\r\n~Úlohy\\řešení.vok\r\n"
    "+++\r\nDruhá úloha\r\nJen přemýšlej.\r\n~\r\nx\r\n"
    "+++\r\nTřetí úloha\r\nŘešení bez města.\r\n~\r\n~Úlohy\\řešení.vok\r\n"
    "+++\r\n***\r\n";

// Records the address the system's opener was given.
class Prohlizec : public QObject {
  Q_OBJECT
 public slots:
  // QDesktopServices calls the handler by the method name "otevri", so this has to stay a slot
  // under that exact name. Every call appends an entry, which lets a test check that exactly one
  // address was opened.
  void otevri(const QUrl& adresa) { adresy << adresa; }

 public:
  QList<QUrl> adresy;
};

}  // namespace

// Replaces the base's init with one of its own: the application is built and started directly, and
// each test gets a new temporary start folder holding a small collection. Windows are reached
// through Hlavni and the application's Okna rather than through the base's window pointers.
class SbirkaTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  // The application starts in the process's current directory, not in start_. Tests that need the
  // start folder as the core's start directory call SpustVeStartu, which rebuilds the application.
  void init() {
    prostredi_ = std::make_unique<testy::Prostredi>();
    QVERIFY(prostredi_->Spust());
    // A start directory of its own for every test.
    start_ = std::make_unique<QTemporaryDir>();
    // A temporary folder that could not be made would send every file below into a path that does
    // not exist.
    QVERIFY(start_->isValid());
    // Both cities are 6 x 5 with a single wall. They differ only in the robot's column (2 in the
    // task, 5 in the solution, same row and direction), so StejneJako shows which of the two the
    // core kept.
    mestoUlohy_.NastavRozmer(6, 5);
    mestoUlohy_.Vyprazdni();
    mestoUlohy_.NastavKod(6, 3, Zed);
    mestoUlohy_.PostavVokina(2, 3, mestoUlohy_.Smer());
    mestoReseni_ = mestoUlohy_;
    mestoReseni_.PostavVokina(5, mestoReseni_.Y(), mestoReseni_.Smer());
    // The city and solution files are written with letter cases and path separators that differ
    // from the names inside the collection. Preparation therefore depends on the lookup tolerating
    // both differences.
    Zapis(Cesta("SBIRKA.TXT"), ZUtf8(Sbirka));
    Zapis(Cesta("Úlohy/Město.mes"), TextMesta(mestoUlohy_));
    // Five known commands and six program lines; pripravaSObema checks exactly these counts: KE
    // ZDI last in the list and six lines.
    Zapis(Cesta("Úlohy/Řešení.vok"),
          TextProjektu({"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI", "KE ZDI"},
                       {"", "KE ZDI", "  DOKUD NENI ZED", "    KROK", "  KONEC", "KONEC"}, mestoReseni_));
  }

  // The text before the first "+++" is not a task, so only the three tasks are named. The first
  // task is selected on opening, and the description leaves out the name line and the "~" lines,
  // with CRLF turned into "\n".
  void seznamAZadani() {
    auto dialog = Otevri();
    QCOMPARE(Nazvy(*dialog), QStringList({"První úloha", "Druhá úloha", "Třetí úloha"}));
    QCOMPARE(dialog->ListBox1->currentRow(), 0);
    // The empty description line is kept.
    QCOMPARE(dialog->Memo1->toPlainText(), QStringLiteral("Dojdi ke zdi.\n\nPříkaz: KE ZDI"));
    QVERIFY(dialog->Memo1->isReadOnly());
    dialog->ListBox1->setCurrentRow(1);
    QCOMPARE(dialog->Memo1->toPlainText(), QStringLiteral("Jen přemýšlej."));
    QVERIFY(prostredi_->zpravy.empty());
  }

  // A description line of 200,000 characters without a blank: shown whole,
  // wrapped, and the dialog answers at once (laid out as one unbreakable word
  // it took 14 s).
  void dlouhyRadekBezMezer() {
    // 200,000 characters on a single line, with nothing where a word wrap could break it.
    const std::string dlouhy(200000, 'x');
    Zapis(Cesta("SBIRKA.TXT"), "+++\r\nDlouh\xE1\r\n" + dlouhy + "\r\nkonec\r\n~\r\n\r\n+++\r\n***\r\n");
    QElapsedTimer hodiny;
    hodiny.start();
    auto dialog = Otevri();
    // Processing pending events makes the measured time include laying out and showing the text.
    // The time is only reported, and no limit is asserted.
    QApplication::processEvents();
    qInfo("the dialog with a 200,000-character line was shown in %lld ms",
          static_cast<long long>(hodiny.elapsed()));
    QVERIFY(prostredi_->zpravy.empty());
    QString text = dialog->Memo1->toPlainText();
    // Zero-width spaces are removed before comparing, so the check passes whether or not the
    // dialog inserts them as break points.
    text.remove(QChar(0x200B));
    QCOMPARE(text, QString::fromStdString(dlouhy) + QStringLiteral("\nkonec"));
    // A horizontal maximum of 0 means the text is wrapped to the width and never scrolls sideways.
    QCOMPARE(dialog->Memo1->horizontalScrollBar()->maximum(), 0);
  }

  // A file of many megabytes is no collection: refused, and named.
  void velkaSbirkaSeOdmitne() {
    // 5u << 20 is 5,242,880 bytes of 'x'. The message has to name the full path and the reason.
    Zapis(Cesta("SBIRKA.TXT"), std::string(5u << 20, 'x'));
    auto dialog = Otevri();
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Chyba);
    const QString text = QString::fromStdString(prostredi_->zpravy[0].text);
    QVERIFY2(text.contains(Cesta("SBIRKA.TXT")) && text.contains(QStringLiteral("soubor je příliš velký")),
             qPrintable(text));
    // A refused file leaves the list empty rather than partly filled.
    QCOMPARE(dialog->ListBox1->count(), 0);
  }

  // One row per task of Sbirka: the task's index and whether the city and solution boxes should be
  // enabled.
  void zaskrtavatkaPodleUlohy_data() {
    QTest::addColumn<int>("uloha");
    QTest::addColumn<bool>("mesto");
    QTest::addColumn<bool>("reseni");
    QTest::newRow("city and solution") << 0 << true << true;
    QTest::newRow("lone ~ and one character") << 1 << false << false;
    QTest::newRow("solution only") << 2 << false << true;
  }

  // Nab2 is ticked before the row changes, so the last two checks prove that selecting a task
  // leaves the ticks alone and changes only whether the boxes are enabled.
  void zaskrtavatkaPodleUlohy() {
    QFETCH(int, uloha);
    auto dialog = Otevri();
    // Ticks as the dialog starts; choosing a task never changes them.
    QVERIFY(dialog->Nab1->isChecked());
    QVERIFY(!dialog->Nab2->isChecked());
    dialog->Nab2->setChecked(true);
    dialog->ListBox1->setCurrentRow(uloha);
    QTEST(dialog->Nab1->isEnabled(), "mesto");
    QTEST(dialog->Nab2->isEnabled(), "reseni");
    QVERIFY(dialog->Nab1->isChecked());
    QVERIFY(dialog->Nab2->isChecked());
  }

  // NecoNauc leaves unsaved work, so the loss warning is asked. The default answer is yes, so
  // preparation goes on. Without Nab2 only the city is loaded: the known commands fall back to the
  // four basic ones, MOJE disappears, and no program lines remain.
  void pripravaJenSMestem() {
    NecoNauc();
    auto dialog = Otevri();
    dialog->BitBtn1->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->Pripraveno());
    OcekavejOtazku();
    QCOMPARE(Jadro().Pamet().Seznam(), (std::vector<Text>{"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI"}));
    QVERIFY(Jadro().Pamet().Radky().empty());
    QVERIFY(Jadro().Mesto().StejneJako(mestoUlohy_));
  }

  // Without NecoNauc there is nothing unsaved, so no message may appear. With Nab2 ticked, the
  // solution's commands and program replace the core's.
  void pripravaSObema() {
    auto dialog = Otevri();
    dialog->Nab2->setChecked(true);
    dialog->BitBtn1->click();
    QVERIFY(!dialog->isVisible());
    // Nothing unsaved: nothing to ask.
    QVERIFY(prostredi_->zpravy.empty());
    QCOMPARE(Jadro().Pamet().Seznam().back(), Text("KE ZDI"));
    QCOMPARE(Jadro().Pamet().Radky().size(), size_t(6));
    // The solution's city is the one that remains.
    QVERIFY(Jadro().Mesto().StejneJako(mestoReseni_));
  }

  // A "no" answer to the warning cancels preparation. The dialog stays open and the pupil's MOJE
  // is kept.
  void odpovedNeNechaDialogOtevreny() {
    NecoNauc();
    prostredi_->odpovedAno = false;
    auto dialog = Otevri();
    dialog->BitBtn1->click();
    OcekavejOtazku();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->Pripraveno());
    QCOMPARE(Jadro().Pamet().Seznam().back(), Text("MOJE"));
  }

  // Rows are named by object name; each is a child that can hold the keyboard when Esc is pressed.
  void escZavreOdevsad_data() {
    QTest::addColumn<QString>("prvek");
    for (const char* p : {"ListBox1", "Memo1", "BitBtn1", "Nab1", "Nab2"}) QTest::newRow(p) << p;
  }

  void escZavreOdevsad() {
    QFETCH(QString, prvek);
    auto dialog = Otevri();
    // The lookup is by objectName, so renaming a widget makes this row fail at the QVERIFY below.
    QWidget* kde = dialog->findChild<QWidget*>(prvek);
    QVERIFY(kde);
    QTest::keyClick(kde, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // Esc must reject the dialog, not accept it, so nothing gets prepared.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(prostredi_->zpravy.empty());
  }

  // Enter in the list must not act as the default button. The first key leaves the dialog open and
  // asks nothing, while the second, on the button, prepares and asks about MOJE.
  void enterVSeznamuNicNepripravi() {
    NecoNauc();
    auto dialog = Otevri();
    QTest::keyClick(dialog->ListBox1, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QVERIFY(prostredi_->zpravy.empty());
    // On the button itself Enter presses it.
    QTest::keyClick(dialog->BitBtn1, Qt::Key_Return);
    OcekavejOtazku();
    QVERIFY(!dialog->isVisible());
  }

  // The watch for the modal dialog is installed before the menu action is triggered, because
  // trigger runs the dialog modally and blocks until it closes. The answer callback then reads the
  // list and prepares the first task from inside that modal loop.
  void sbirkaSeNajdeIPoZmeneSlozky() {
    // Started in the collection's folder; the file dialog then changes the
    // current directory while the pupil browses.
    SpustVeStartu();
    // A name the file dialog proposes, as an attempt to load a missing file leaves it.
    Jadro().PrijmiJmeno(RezimDialogu::NacteniProjektu, Start(), "Moje");
    // The proposed name gets ".vok" appended. Preparing a task must later reset it to Prog1.
    QCOMPARE(Jadro().Dokument().JmenoProjektu, std::string("Moje.vok"));
    // Messages from setting the name are cleared, so that later checks see only what the
    // collection produces.
    prostredi_->zpravy.clear();
    // jinde is an empty folder, so the collection can only be found through the start directory
    // the core remembered, not through the current one.
    QTemporaryDir jinde;
    const QString puvodni = QDir::currentPath();
    QVERIFY(QDir::setCurrent(jinde.path()));
    int uloh = 0;
    AzBudeOtevreno([&](QWidget* okno) {
      auto* dialog = qobject_cast<TSbirkaForm*>(okno);
      QVERIFY(dialog);
      uloh = dialog->ListBox1->count();
      dialog->BitBtn1->click();
    });
    Hlavni().Sbrkapklad1->trigger();
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would
    // otherwise leave the process in a folder that is deleted at the end of this test.
    QDir::setCurrent(puvodni);
    QCOMPARE(uloh, 3);
    QVERIFY(Jadro().Mesto().StejneJako(mestoUlohy_));
    QCOMPARE(Jadro().Dokument().JmenoProjektu, std::string("Prog1"));
  }

  // With the file removed, the message lists the searched folders one per line, with the start
  // folder first. startsWith is used because the other data folders follow.
  void chybejiciSbirka() {
    QFile::remove(Cesta("SBIRKA.TXT"));
    NecoNauc();
    auto dialog = Otevri();
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Chyba);
    QVERIFY(QString::fromStdString(prostredi_->zpravy[0].text)
                .startsWith("Sbírka úloh nebyla nalezena: soubor SBIRKA.TXT není v žádné z těchto složek:\n" +
                            start_->path() + "\n"));
    // A missing collection leaves the dialog empty, with every control disabled.
    QCOMPARE(dialog->ListBox1->count(), 0);
    QVERIFY(dialog->Memo1->toPlainText().isEmpty());
    QVERIFY(!dialog->Nab1->isEnabled());
    QVERIFY(!dialog->Nab2->isEnabled());
    QVERIFY(!dialog->BitBtn1->isEnabled());
    // Called directly, bypassing the disabled button: it still must add no message and leave MOJE
    // in place.
    dialog->BitBtn1Click();
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(Jadro().Pamet().Seznam().back(), Text("MOJE"));
  }

  void poskozenaSbirka_data() {
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("no end marker") << "+++\r\nA\r\n~\r\n~\r\n"
                                   << "řádek 5: chybí konec sbírky";
    QTest::newRow("no ~ line") << "+++\r\nA\r\npopis\r\n+++\r\n***\r\n"
                               << "řádek 2: úloha „A“ nemá řádek začínající „~“";
    QTest::newRow("nothing after ~") << "+++\r\nA\r\n~m.mes\r\n"
                                     << "řádek 4: úloze „A“ chybí";
  }

  void poskozenaSbirka() {
    QFETCH(QString, obsah);
    QFETCH(QString, zprava);
    Zapis(Cesta("SBIRKA.TXT"), ZUtf8(obsah.toStdString()));
    auto dialog = Otevri();
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Chyba);
    QVERIFY2(QString::fromStdString(prostredi_->zpravy[0].text).contains(zprava),
             prostredi_->zpravy[0].text.c_str());
    QCOMPARE(dialog->ListBox1->count(), 0);
    QVERIFY(!dialog->BitBtn1->isEnabled());
  }

  // VOKIN_ZDROJ points at the source tree, so this reads the data folder as shipped, not an
  // installed copy.
  void dodanaSbirka() {
    // The shipped collection, as found in the data folder: every task of the
    // teachers' list is listed and prepares with its city and its solution
    // without a single message (a prepared task is no unsaved work, so the
    // next one asks nothing).
    const fs::path data = fs::path(VOKIN_ZDROJ) / "data";
    QFile seznam(QString::fromStdString((data / "ucitele.txt").string()));
    QVERIFY(seznam.open(QIODevice::ReadOnly | QIODevice::Text));
    // A task has a line for each of its cities, all with its number.
    QSet<QString> cisla;
    while (!seznam.atEnd()) {
      const QString radek = QString::fromUtf8(seznam.readLine());
      // Only lines starting with a digit are task lines. Their first tab-separated field is the
      // task number, and the set merges the several lines of a task that has more than one city.
      if (radek.front().isDigit()) cisla.insert(radek.section(QLatin1Char('\t'), 0, 0));
    }
    const int uloh = static_cast<int>(cisla.size());
    // At least 30 distinct task numbers, so a teachers' list that reads nothing cannot pass with
    // zero tasks.
    QVERIFY(uloh >= 30);

    // Built with the data folder as its only search folder, so the collection read is the shipped
    // one even if a copy exists elsewhere.
    TSbirkaForm dialog(Jadro(), prostredi_->Hostitel(), {data}, nullptr);
    dialog.show();
    QCOMPARE(dialog.ListBox1->count(), uloh);
    // Ticked once: choosing tasks does not change ticks, so every task below is prepared with its
    // solution.
    dialog.Nab2->setChecked(true);
    for (int i = 0; i < uloh; ++i) {
      dialog.ListBox1->setCurrentRow(i);
      QVERIFY(!dialog.Memo1->toPlainText().isEmpty());
      QVERIFY(dialog.Nab1->isEnabled());
      QVERIFY(dialog.Nab2->isEnabled());
      prostredi_->zpravy.clear();
      // Preparing hides the dialog, so it is shown again before the next row. More than four known
      // commands shows that the solution added commands of its own.
      dialog.BitBtn1Click();
      QCOMPARE(prostredi_->zpravy.size(), size_t(0));
      QVERIFY(Jadro().Pamet().Seznam().size() > 4);
      dialog.show();
    }
  }

  // Each menu use builds a new dialog. Nab2, ticked during the first opening, is unticked again at
  // the second. Once closed, no dialog may remain among the top-level windows.
  void dialogJeVzdyNovy() {
    SpustVeStartu();
    // Shown modally and closed with Esc, twice: the ticks start afresh.
    for (int i = 0; i < 2; ++i) {
      bool zaskrtnuto = true;
      AzBudeOtevreno([&](QWidget* okno) {
        auto* dialog = qobject_cast<TSbirkaForm*>(okno);
        QVERIFY(dialog);
        zaskrtnuto = dialog->Nab2->isChecked();
        dialog->Nab2->setChecked(true);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Sbírka úloh"));
        QCOMPARE(dialog->size(), QSize(524, 338));
        QVERIFY(dialog->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        QTest::keyClick(dialog->ListBox1, Qt::Key_Escape);
      });
      Hlavni().Sbrkapklad1->trigger();
      QVERIFY(!zaskrtnuto);
    }
    QVERIFY(QApplication::topLevelWidgets().count() > 0);
    for (QWidget* okno : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TSbirkaForm*>(okno));
  }

  // Opened twice from the menu, each time closed with Enter. After closing, no box may remain as a
  // child of the main window.
  void aboutBoxDvakratPoSobe() {
    const TAboutBox* prvni = nullptr;
    for (int i = 0; i < 2; ++i) {
      AzBudeOtevreno([&](QWidget* okno) {
        auto* box = qobject_cast<TAboutBox*>(okno);
        QVERIFY(box);
        // A fresh box each time.
        QVERIFY(box != prvni);
        prvni = box;
        QCOMPARE(box->windowTitle(), QStringLiteral("O programu"));
        QCOMPARE(box->size(), QSize(313, 248));
        QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(box->ProductName->text(), QStringLiteral("VOKIN 98"));
        QCOMPARE(box->Version->text(), QStringLiteral("verze: 2.0"));
        QCOMPARE(box->Label1->text(), QStringLiteral("4-2003"));
        QCOMPARE(box->ProgramIcon->pixmap().toImage().convertToFormat(QImage::Format_RGB888), IkonaProgramu());
        // Enter closes it at once: the OK button has the keyboard.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box->OKButton));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      });
      Hlavni().Oprogramu1->trigger();
      QVERIFY(prvni != nullptr);
      QVERIFY(Hlavni().findChildren<TAboutBox*>().isEmpty());
    }
  }

  // IkonaProgramu(4) scales the 64 x 64 image to 256 x 256. Pixel (4x+3, 4y+1) lies inside the 4 x
  // 4 block of source pixel (x, y); for example, source (0, 0) is checked at (3, 1).
  void obrazekProgramu() {
    const QImage obrazek = IkonaProgramu();
    QCOMPARE(obrazek.size(), QSize(64, 64));
    QVERIFY(!obrazek.hasAlphaChannel());
    // Drawn by the core, pixel for pixel; the larger sizes repeat each pixel.
    const Platno platno = ObrazekProgramu();
    const QImage vetsi = IkonaProgramu(4);
    QCOMPARE(vetsi.size(), QSize(256, 256));
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        QCOMPARE(obrazek.pixel(x, y), platno.Bod(x, y));
        QCOMPARE(vetsi.pixel(4 * x + 3, 4 * y + 1), platno.Bod(x, y));
      }
  }

  // Folders are searched in the order given. At first only the data folder has doc/vok98kni.htm;
  // once the start folder has the file too, it is found first.
  void ucebniceVOkneVokina() {
    TUcebniceForm& okno = prostredi_->Okna().UcebniceForm();
    const QTemporaryDir data;
    Zapis(data.path() + "/doc/vok98kni.htm", "<html><body><p>Data</p></body></html>");
    // Not below the start directory: the data folder's.
    QVERIFY(Uebnicejazyka1Click(prostredi_->Hostitel(), {Start(), data.path().toStdString()}, okno));
    QCOMPARE(okno.Cesta(), fs::path(data.path().toStdString()) / "doc/vok98kni.htm");
    QVERIFY(okno.isVisible());
    QVERIFY(okno.Text->toPlainText().contains("Data"));
    // Below the start directory it wins.
    Zapis(Cesta("doc/vok98kni.htm"), "<html><body><p>Start</p></body></html>");
    QVERIFY(Uebnicejazyka1Click(prostredi_->Hostitel(), {Start(), data.path().toStdString()}, okno));
    QCOMPARE(QString::fromStdString(okno.Cesta().string()), Cesta("doc/vok98kni.htm"));
    QVERIFY(okno.Text->toPlainText().contains("Start"));
    QVERIFY(prostredi_->zpravy.empty());
  }

  // Started in the start folder, so the menu finds the textbook there. The 50 ms wait lets any
  // deferred focus change happen before the active window is checked again.
  void ucebniceZNabidkyDrziKlavesnici() {
    Zapis(Cesta("doc/vok98kni.htm"), "<html><body><pre>POCHOP TANEC</pre></body></html>");
    SpustVeStartu();
    Hlavni().Uebnicejazyka1->trigger();
    TUcebniceForm& okno = prostredi_->Okna().UcebniceForm();
    QVERIFY(okno.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&okno));
    // The keyboard is not pulled back to the command line afterwards.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&okno));
    // Examples are selectable and copyable.
    okno.Text->selectAll();
    okno.Text->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("POCHOP TANEC"));
  }

  // The image is 40 x 30, but the HTML asks for 201 x 150. After loading, the width value must be
  // gone from the document, so the image is shown at its own size.
  void obrazkyUcebniceVPrirozeneVelikosti() {
    QImage obrazek(40, 30, QImage::Format_RGB32);
    obrazek.fill(Qt::red);
    QDir().mkpath(Cesta("doc/obrazky"));
    QVERIFY(obrazek.save(Cesta("doc/obrazky/mesto.png")));
    Zapis(Cesta("doc/vok98kni.htm"),
          R"(<html><body><img src="obrazky/mesto.png" width="201" height="150"></body></html>)");
    TUcebniceForm& okno = prostredi_->Okna().UcebniceForm();
    QVERIFY(Uebnicejazyka1Click(prostredi_->Hostitel(), {Start()}, okno));
    const QString html = okno.Text->toHtml();
    QVERIFY2(!html.contains("201"), qPrintable(html));
    QVERIFY(html.contains("obrazky/mesto.png"));
  }

  // Each searched folder is named on its own line, the last without a trailing newline. The window
  // must not open.
  void chybejiciUcebniceJeChyba() {
    TUcebniceForm& okno = prostredi_->Okna().UcebniceForm();
    QVERIFY(!Uebnicejazyka1Click(prostredi_->Hostitel(), {Start(), "/neni/tady"}, okno));
    QVERIFY(!okno.isVisible());
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Chyba);
    QCOMPARE(QString::fromStdString(prostredi_->zpravy[0].text),
             "Učebnice jazyka nebyla nalezena: soubor doc/vok98kni.htm není v žádné z těchto složek:\n" +
                 start_->path() + "\n/neni/tady");
  }

  void tlacitkoOtevreProhlizec() {
    Prohlizec prohlizec;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &prohlizec, "otevri");
    Zapis(Cesta("doc/vok98kni.htm"), "<html></html>");
    TUcebniceForm& okno = prostredi_->Okna().UcebniceForm();
    QVERIFY(Uebnicejazyka1Click(prostredi_->Hostitel(), {Start()}, okno));
    okno.Btn_Prohlizec->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(prohlizec.adresy, QList<QUrl>{QUrl::fromLocalFile(Cesta("doc/vok98kni.htm"))});
    QVERIFY(prostredi_->zpravy.empty());
  }

  void prohlizecNelzeSpustit() {
    // Qt's offscreen platform has no viewer: Qt says so at once. The
    // textbook stays in Vokin's window all the same.
    Zapis(Cesta("doc/vok98kni.htm"), "<html></html>");
    TUcebniceForm& okno = prostredi_->Okna().UcebniceForm();
    QVERIFY(Uebnicejazyka1Click(prostredi_->Hostitel(), {Start()}, okno));
    okno.Btn_Prohlizec->click();
    QVERIFY(okno.isVisible());
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(QString::fromStdString(prostredi_->zpravy[0].text),
             "Učebnici jazyka se nepodařilo otevřít v prohlížeči: systém nemá prohlížeč, který by ji ukázal.\n" +
                 Cesta("doc/vok98kni.htm") + "\nUčebnice zůstává otevřená v okně Vokina.");
  }

  // For a program in /opt/x/bin, the third folder is /opt/x/bin/../share/vokin, normalized to
  // /opt/x/share/vokin.
  void instalovanaDataVedleProgramu() {
    const fs::path program = QCoreApplication::applicationDirPath().toStdString();
    const auto slozky = SlozkyDat(Start());
    QCOMPARE(slozky.size(), size_t(3));
    QCOMPARE(slozky[0], Start());
    QCOMPARE(slozky[1], program / "data");
    QCOMPARE(slozky[2], (program / ".." / "share" / "vokin").lexically_normal());
  }

 private:
  // A path inside this test's start folder, joined with "/".
  QString Cesta(const QString& relativni) const { return start_->path() + "/" + relativni; }
  fs::path Start() const { return start_->path().toStdString(); }
  Vokin& Jadro() { return prostredi_->Jadro(); }
  // The application made afresh and started in the start folder, which its
  // core takes as the start directory (as a pupil starting Vokin there).
  void SpustVeStartu() {
    // The old application is destroyed first, so only one exists at a time. The current directory
    // is set to the start folder only while the new one is built and started, and it is restored
    // before the QVERIFY, so a failure cannot leave it changed.
    prostredi_.reset();
    const QString puvodni = QDir::currentPath();
    QVERIFY(QDir::setCurrent(start_->path()));
    prostredi_ = std::make_unique<testy::Prostredi>();
    const bool spusteno = prostredi_->Spust();
    QDir::setCurrent(puvodni);
    QVERIFY(spusteno);
    // Proves the core took the current directory at start as its start directory.
    QCOMPARE(Jadro().Dokument().PocatecniAdresar, Start());
  }
  TForm1& Hlavni() { return *prostredi_->Okna().Form1; }

  void NecoNauc() {
    // Leaves MOJE as the last known command and unsaved work behind, which makes preparing a task
    // ask the loss warning.
    for (const char* r : {"POCHOP MOJE", "KROK", "KONEC", "POLOZ"}) Jadro().ZpracujRadek(r);
  }

  // The dialog shown without waiting, so the test can work it.
  std::unique_ptr<TSbirkaForm> Otevri() {
    // Shown without exec, so the test can act on it directly. The unique_ptr deletes it when the
    // test ends. The search folders come from SlozkyDat, so the start folder's collection is found
    // first.
    auto dialog = std::make_unique<TSbirkaForm>(Jadro(), prostredi_->Hostitel(), SlozkyDat(Start()), nullptr);
    dialog->show();
    return dialog;
  }

  static QStringList Nazvy(const TSbirkaForm& dialog) {
    QStringList nazvy;
    for (int i = 0; i < dialog.ListBox1->count(); ++i) nazvy << dialog.ListBox1->item(i)->text();
    return nazvy;
  }

  // Exactly one message, a warning with the loss text; any other or additional message fails.
  void OcekavejOtazku() {
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Varovani);
    QCOMPARE(QString::fromStdString(prostredi_->zpravy[0].text), QString::fromStdString(zpravy::Ztrata));
  }

  // Replaced in each init, so every test has its own empty start folder, removed with the
  // QTemporaryDir.
  std::unique_ptr<QTemporaryDir> start_;
  // Built in init and compared with the core's city after preparing.
  Mesto mestoUlohy_, mestoReseni_;
};

QTEST_MAIN(SbirkaTest)
#include "sbirka_test.moc"
