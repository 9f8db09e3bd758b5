// The console and the run state: typing, teaching, running, the red flash.
#include <algorithm>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/city/medit.h"
#include "zpravy.h"
#include "app/city/mestoform.h"
#include "app/city/obraz_mesta.h"
#include "app/city/rychl.h"
#include "app/shell/pohled_radku.h"
#include "app/shell/seznam.h"
#include "prostredi.h"

using namespace vokin;
namespace zpravy = vokin::testy::zpravy;

namespace {

// Opaque colours in ARGB form, compared against pixels of the grabbed city image.
constexpr QRgb Cerna = 0xFF000000u;
constexpr QRgb Zluta = 0xFFFFFF00u;

// Grabs the widget as it appears on screen and converts it to one fixed format, so its pixels can
// be compared with the QRgb constants and with the canvas image.
QImage ObrazMestaNaObrazovce(const TMestoForm* MestoForm) {
  return MestoForm->Image_Mesto->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the run state switches, read at one moment.
struct StavOvladani {
  // editace and behova are true only when both of their buttons are visible; the other fields are
  // the enabled state of a single control.
  bool radek, projekt, mesto, napoveda, oprogramu, uloit, editace, behova, klavesnice;
  static StavOvladani Ted(const OknaAplikace& okna) {
    const TForm1* Form1 = okna.Form1.get();
    const TOvladaniForm* OvladaniForm = okna.OvladaniForm.get();
    const TUpravaMestaForm* UpravaMestaForm = okna.UpravaMestaForm.get();
    return {OvladaniForm->Radek->isEnabled(),
            Form1->Projekt1->isEnabled(),
            Form1->Mesto1->isEnabled(),
            Form1->Napoveda1->isEnabled(),
            Form1->Oprogramu1->isEnabled(),
            Form1->Uloit1->isEnabled(),
            UpravaMestaForm->Sb1->isVisible() && UpravaMestaForm->Sb8->isVisible(),
            UpravaMestaForm->RSb1->isVisible() && UpravaMestaForm->RSb3->isVisible(),
            UpravaMestaForm->SBKlavesnice->isEnabled()};
  }
  // Idle state: everything enabled and the run buttons hidden. A mixed state satisfies neither
  // this nor StavBehu.
  bool VsePovoleno() const {
    return radek && projekt && mesto && napoveda && oprogramu && uloit && editace && !behova && klavesnice;
  }
  // The exact inverse of VsePovoleno: every control is off and only the run buttons are shown.
  bool StavBehu() const {
    return !radek && !projekt && !mesto && !napoveda && !oprogramu && !uloit && !editace && behova && !klavesnice;
  }
};

QStringList Radky(const PohledRadku* memo) {
  const QString text = memo->toPlainText();
  // An empty text gives an empty list rather than a list holding one empty string, so an empty
  // memory compares equal to an empty console.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

}  // namespace

class KonzoleTest : public testy::OknaTest {
  Q_OBJECT

  QStringList Historie() const {
    QStringList radky;
    for (const Text& r : OvladaniForm->Historie().Radky()) radky << QString::fromStdString(DoUtf8(r));
    return radky;
  }

 private slots:
  // Each row gives what is typed and the text the line must then hold: capitals only, and
  // characters outside Windows-1250 dropped.
  void psaniVelkymiAJenZnakyCp1250_data() {
    QTest::addColumn<QString>("psano");
    QTest::addColumn<QString>("radek");
    QTest::newRow("letters become capitals") << "krok"
                                             << "KROK";
    QTest::newRow("Czech letters") << "kůň žluťoučký"
                                   << "KŮŇ ŽLUŤOUČKÝ";
    QTest::newRow("outside Windows-1250 dropped") << "a\u0436b\u4e2dc"
                                                  << "ABC";
    QTest::newRow("punctuation and digits stay") << "opakuj 5."
                                                 << "OPAKUJ 5.";
  }

  void psaniVelkymiAJenZnakyCp1250() {
    QFETCH(QString, psano);
    testy::Pis(OvladaniForm->Radek, psano);
    QTEST(OvladaniForm->Radek->text(), "radek");
  }

  // Pasting goes through the same checks as typing. Complete lines are typed
  // as if confirmed with Enter (the text already in the line joins the
  // first); what follows the last line end stays. A tab or another control
  // character refuses the paste whole: the line stays and flashes red.
  void vlozeniZeSchranky_data() {
    QTest::addColumn<QString>("psano");
    QTest::addColumn<QString>("schranka");
    QTest::addColumn<QString>("radek");
    QTest::addColumn<bool>("odmitnuto");
    QTest::addColumn<QStringList>("napsano");
    QTest::newRow("line with its end") << ""
                                       << "krok\n"
                                       << "" << false << QStringList{"KROK"};
    QTest::newRow("Windows line end") << ""
                                      << "krok\r\n"
                                      << "" << false << QStringList{"KROK"};
    QTest::newRow("into the middle") << "vlevo"
                                     << " vbok"
                                     << "VLEVO VBOK" << false << QStringList{};
    // The existing "PO" joins the first pasted piece to form POCHOP A. KROK is confirmed as well,
    // and KONEC stays unconfirmed because no line end follows it.
    QTest::newRow("two lines") << "po"
                               << "chop a\nkrok\nkonec"
                               << "KONEC" << false << QStringList{"POCHOP A", "KROK"};
    // The Cyrillic letter is dropped, so the first line reaches history as KROK.
    QTest::newRow("outside Windows-1250 dropped")
        << "" << QString("kr\u0436ok\nvlevo") << "VLEVO" << false << QStringList{"KROK"};
    // A lone CR is a control character, unlike the CR in a CRLF line end, so the whole paste is
    // refused.
    QTest::newRow("CR inside") << "pochop "
                               << "a\rb"
                               << "POCHOP " << true << QStringList{};
    QTest::newRow("tab") << ""
                         << "vlevo\tvbok"
                         << "" << true << QStringList{};
    // One tab in the third line refuses even the complete first line, so history stays empty and
    // "KR" stays in the line.
    QTest::newRow("tab in a program") << "kr"
                                      << "ok\nvlevo\tvbok\nkrok\n"
                                      << "KR" << true << QStringList{};
    QTest::newRow("other control") << "" << QString("kr") + QChar(0x1B) + "ok"
                                   << "" << true << QStringList{};
  }

  void vlozeniZeSchranky() {
    QFETCH(QString, psano);
    QFETCH(QString, schranka);
    QFETCH(QStringList, napsano);
    // The window is made active first, so the paste shortcut reaches a focused line.
    QVERIFY(QTest::qWaitForWindowActive(OvladaniForm));
    testy::Pis(OvladaniForm->Radek, psano);
    QApplication::clipboard()->setText(schranka);
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Polls the event loop until the pasted lines have been handed on.
    QTRY_COMPARE(Historie(), napsano);
    QTEST(OvladaniForm->Radek->text(), "radek");
    QTEST(OvladaniForm->RadekZvyraznen(), "odmitnuto");

    // Whatever Enter hands on, no control character reaches the memory or the list.
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_Return);
    // Closes a block that a pasted POCHOP may have opened, so the memory and the list are checked
    // after learning.
    prostredi_->Napis("konec");
    auto ridici = [](const Text& t) {
      // Bytes below 0x20 are control characters; the cast stops Windows-1250 letters above 0x7F
      // from counting as negative chars.
      return std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    };
    for (const Text& r : prostredi_->Jadro().Pamet().Radky()) QVERIFY(!ridici(r));
    for (const Text& jmeno : prostredi_->Jadro().Pamet().Seznam()) QVERIFY(!ridici(jmeno));
  }

  // A pasted definition, by either paste key, leaves the memory that typing
  // it leaves; an empty line inside (text from a mail) does not close a block.
  void vlozenaDefiniceJakoNapsana_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeyCombination>("klavesa");
    const QKeyCombination ctrlV(Qt::ControlModifier, Qt::Key_V);
    // A null QString marks the reference row, which types the same six lines one by one.
    QTest::newRow("typed") << QString() << ctrlV;
    QTest::newRow("Ctrl+V") << "pochop tam\nkrok\nopakuj 2\nvlevo vbok\nkonec\nkonec\n" << ctrlV;
    QTest::newRow("Shift+Insert, empty lines inside")
        << "\r\npochop tam\r\n\r\nkrok\r\nopakuj 2\r\n\r\nvlevo vbok\r\nkonec\r\n\r\nkonec\r\n"
        << QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert);
  }

  void vlozenaDefiniceJakoNapsana() {
    QFETCH(QString, text);
    QFETCH(QKeyCombination, klavesa);
    if (text.isNull()) {
      for (const char* r : {"pochop tam", "krok", "opakuj 2", "vlevo vbok", "konec", "konec"})
        prostredi_->Napis(r);
    } else {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(OvladaniForm->Radek, klavesa.key(), klavesa.keyboardModifiers());
    }
    // The console shows an empty first line, then the definition indented two spaces per open
    // block, the same for typed and pasted text.
    QTRY_COMPARE(Radky(OvladaniForm->Memo_Monitor),
                 (QStringList{"", "TAM", "  KROK", "  OPAKUJ 2", "    VLEVO VBOK", "  KONEC", "KONEC"}));
    // Learning has ended and no error was raised, so the empty CRLF lines inside the paste neither
    // closed a block nor were refused.
    QVERIFY(!prostredi_->Jadro().Uci());
    QVERIFY(prostredi_->zpravy.empty());
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
    // The two consecutive KONEC lines appear once in history, so six lines give five entries.
    QCOMPARE(Historie(), (QStringList{"POCHOP TAM", "KROK", "OPAKUJ 2", "VLEVO VBOK", "KONEC"}));
  }

  // An error box on the third pasted line: lines 4 and 5 are not typed, the
  // fourth waits in the command line, with the keyboard.
  void chybaZastaviVkladani() {
    QApplication::clipboard()->setText("krok\nvlevo vbok\nskok\nkrok\npoloz\n");
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_V, Qt::ControlModifier);
    // SKOK raised the error box. The fourth line waits in the command line, and POLOZ is dropped.
    QTRY_COMPARE(OvladaniForm->Radek->text(), QStringLiteral("KROK"));
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
    QCOMPARE(prostredi_->zpravy[0].text, zpravy::NeznamyPrikaz);
    const Mesto& m = prostredi_->Jadro().Mesto();
    // One KROK moved X from 1 to 2, and one left turn gives Smer 2.
    QCOMPARE(m.X(), int16_t{2});
    QCOMPARE(m.Y(), int16_t{10});
    QCOMPARE(m.Smer(), int16_t{2});
    QCOMPARE(Historie(), (QStringList{"KROK", "VLEVO VBOK", "SKOK"}));
    QTRY_VERIFY(OvladaniForm->Radek->hasFocus());
  }

  // A line that starts a run waits for its end; stop drops the rest.
  void stopBehemVlozenehoBehu() {
    // TOCIT turns left until it stands on a mark; none is laid here, so only the stop ends it.
    for (const char* r : {"pochop tocit", "dokud neni znacka", "vlevo vbok", "konec", "konec"}) {
      prostredi_->Napis(r);
    }
    int akci = 0;
    prostredi_->Hostitel().priProdleve = [&] {
      // The fourth pause clicks stop (RSb1).
      if (++akci == 4) UpravaMestaForm->RSb1->click();
    };
    QApplication::clipboard()->setText("vlevo vbok\ntocit\nkrok\npoloz\nzbytek");
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_V, Qt::ControlModifier);
    // Six entries: the definition's two KONEC lines count once (four entries), then the two pasted
    // lines. KROK, POLOZ and the unterminated ZBYTEK never get there.
    QTRY_COMPARE(Historie().size(), 6);
    QTRY_VERIFY(OvladaniForm->Radek->isEnabled());
    prostredi_->Hostitel().priProdleve = nullptr;
    QCOMPARE(akci, 4);  // four paced turns of TOCIT, then the stop
    QCOMPARE(Historie().mid(4), (QStringList{"VLEVO VBOK", "TOCIT"}));
    const Mesto& m = prostredi_->Jadro().Mesto();
    // No step was taken, so X stays at its starting 1.
    QCOMPARE(m.X(), int16_t{1});
    QCOMPARE(m.Smer(), int16_t{2});  // five left turns from east
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
    QVERIFY(prostredi_->zpravy.empty());
  }

  // Up and Down walk the lines typed so far as a terminal does, Down past the
  // newest gives back what was being written; Esc empties the line.
  void historieRadku() {
    prostredi_->Napis("krok");
    prostredi_->Napis("neco");
    prostredi_->Napis("vlevo vbok");
    testy::Pis(OvladaniForm->Radek, "kr");
    // Up stops at the oldest line and Down past the newest gives back the draft "KR" and stays
    // there. After Esc, Up starts again from the newest line.
    const struct {
      Qt::Key klavesa;
      const char* radek;
    } kroky[] = {
        {Qt::Key_Up, "VLEVO VBOK"}, {Qt::Key_Up, "NECO"},         {Qt::Key_Up, "KROK"},       {Qt::Key_Up, "KROK"},
        {Qt::Key_Down, "NECO"},     {Qt::Key_Down, "VLEVO VBOK"}, {Qt::Key_Down, "KR"},       {Qt::Key_Down, "KR"},
        {Qt::Key_Up, "VLEVO VBOK"}, {Qt::Key_Escape, ""},         {Qt::Key_Up, "VLEVO VBOK"},
    };
    for (const auto& k : kroky) {
      QTest::keyClick(OvladaniForm->Radek, k.klavesa);
      QCOMPARE(OvladaniForm->Radek->text(), QString::fromUtf8(k.radek));
    }
    // A recalled line is typed again with Enter.
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_Return);
    // The recalled VLEVO VBOK adds a second left turn to the one typed earlier, giving Smer 3.
    QCOMPARE(prostredi_->Jadro().Mesto().Smer(), int16_t{3});
  }

  // A line the shared gate refuses never reaches the core, even when the
  // command line's own checks were bypassed.
  void odmitnutyRadekNedojdeDoJadra() {
    // setText skips the typing filters, so the CR reaches the line and only the gate behind Enter
    // can refuse it.
    OvladaniForm->Radek->setText(QStringLiteral("POCHOP A\rB"));
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_Return);
    QVERIFY(!prostredi_->Jadro().Uci());
    QVERIFY(prostredi_->Jadro().Pamet().Radky().empty());
    QVERIFY(prostredi_->zpravy.empty());
  }

  void krokPohneRobotemAPrekresliObraz() {
    // Before the step this pixel is yellow. After KROK it turns black and the pixel 20 to its
    // right turns yellow, following X from 1 to 2.
    QCOMPARE(ObrazMestaNaObrazovce(MestoForm).pixel(10, 183), Zluta);
    prostredi_->Napis("krok");
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
    QCOMPARE(prostredi_->Jadro().Mesto().X(), int16_t{2});
    const QImage obraz = ObrazMestaNaObrazovce(MestoForm);
    // The screen shows exactly the core's canvas, not just the two pixels checked below.
    QCOMPARE(obraz, ObrazPlatna(prostredi_->Jadro().Obraz()));
    QCOMPARE(obraz.pixel(10, 183), Cerna);
    QCOMPARE(obraz.pixel(30, 183), Zluta);
  }

  // At speed 100 steps come faster than frames: not every step is painted,
  // but the final state is painted within a frame after the run.
  void rychlyBehKresliPosledniStav() {
    // What each paint showed: the canvas at that moment.
    struct Pozorovatel : QObject {
      const Platno& platno;
      explicit Pozorovatel(const Platno& p) : platno(p) {}
      int kresleni = 0;
      QImage posledni;
      // Counts every paint of the city widget and copies the canvas at that moment. It returns
      // false so the paint still happens. The filter is removed when the stack object is
      // destroyed.
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
          ++kresleni;
          posledni = ObrazPlatna(platno).copy();
        }
        return false;
      }
    } pozorovatel(prostredi_->Jadro().Obraz());
    MestoForm->Image_Mesto->installEventFilter(&pozorovatel);
    // Each of the 50 rounds makes two steps and a half turn, so the 50 rounds face the starting
    // way again. The final VLEVO VBOK leaves Smer 2, after 201 actions in all.
    for (const char* radek : {"POCHOP TAM A ZPET", "OPAKUJ 50", "KROK", "KROK", "VLEVO VBOK", "VLEVO VBOK",
                              "KONEC", "VLEVO VBOK", "KONEC"}) {
      prostredi_->Napis(radek);
    }
    prostredi_->Napis("TAM A ZPET");
    QCOMPARE(prostredi_->Jadro().Mesto().Smer(), int16_t{2});
    // Fewer than 200 paints for 201 actions shows that some actions were never painted.
    QVERIFY2(pozorovatel.kresleni < 200, qPrintable(QString::number(pozorovatel.kresleni)));
    // Waits, because the paint of the final state may arrive after the run has returned.
    QTRY_COMPARE(pozorovatel.posledni, ObrazPlatna(prostredi_->Jadro().Obraz()));
  }

  void titulekMestaZJadra() {
    prostredi_->Napis("POLOZ");
    prostredi_->Napis("POLOZ");
    // Two marks laid give a title ending in 2.
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město - 2"));
  }

  void chybovaZpravaAPrazdnyRadek() {
    prostredi_->Napis("NECO");
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Chyba);
    QCOMPARE(prostredi_->zpravy[0].text, zpravy::NeznamyPrikaz);
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
  }

  void uceniUkazePrikazVPametiISeznamu() {
    prostredi_->Napis("pochop tam");
    QVERIFY(!Form1->Uloit1->isEnabled());  // no saving in the middle of a definition
    prostredi_->Napis("krok");
    prostredi_->Napis("konec");
    QVERIFY(Form1->Uloit1->isEnabled());

    QStringList ocekavane;
    for (const Text& r : prostredi_->Jadro().Pamet().Radky()) ocekavane << QString::fromStdString(DoUtf8(r));
    QVERIFY(ocekavane.contains("TAM"));
    // KROK is stored once, not duplicated between the console and the memory.
    QCOMPARE(ocekavane.filter("KROK").size(), 1);
    QCOMPARE(Radky(OvladaniForm->Memo_Monitor), ocekavane);
    // The learned command is the last of five list rows, at index 4.
    QCOMPARE(SeznamForm->ListBox_Seznam->PocetRadku(), 5);
    QCOMPARE(SeznamForm->ListBox_Seznam->Radek(4), QStringLiteral("TAM"));
  }

  // The console shows the memory exactly after every kind of change.
  void konzoleSledujeKazdouZmenuPameti() {
    // Compares the console with the core's memory line by line after each single typed line.
    auto ukazuje = [this] {
      QStringList pamet;
      for (const Text& r : prostredi_->Jadro().Pamet().Radky()) pamet << QString::fromStdString(DoUtf8(r));
      return Radky(OvladaniForm->Memo_Monitor) == pamet ||
             (pamet.isEmpty() && OvladaniForm->Memo_Monitor->toPlainText().isEmpty());
    };
    // The sequences cover a finished definition, an error inside an open definition, surplus KONEC
    // lines, lone errors, and two definitions followed by an error.
    for (const QStringList& kroky :
         {QStringList{"pochop a", "krok", "konec"},
          QStringList{"pochop b", "opakuj 2", "krok", "chyba", "vlevo vbok"},
          QStringList{"chyba", "chyba", "konec", "konec"}, QStringList{"chyba"}, QStringList{"chyba"},
          QStringList{"pochop c", "krok", "konec", "pochop d", "krok", "konec", "chyba"}}) {
      for (const QString& radek : kroky) {
        prostredi_->Napis(radek);
        QVERIFY2(ukazuje(), qPrintable(radek));
      }
    }
  }

  // The boxes draw only the lines in view, yet a long line can be scrolled to
  // its end, the newest line is in view, and Ctrl+C copies the selected lines.
  void dlouhyRadekAKopirovani() {
    OvladaniForm->resize(300, 200);
    const QString dlouhe = QString(60, QLatin1Char('A'));
    // A 60-character name makes a line wider than the 300 px box, and twelve body lines make the
    // memory taller than it.
    Naucit(dlouhe,
           {"KROK", "KROK", "KROK", "KROK", "KROK", "KROK", "KROK", "KROK", "KROK", "KROK", "KROK", "KROK"});
    for (PohledRadku* box : {OvladaniForm->Memo_Monitor, SeznamForm->ListBox_Seznam}) {
      QCoreApplication::processEvents();
      const int sirka = box->fontMetrics().horizontalAdvance(dlouhe);
      // Scroll range plus the visible width must reach the text width, so the end of the long line
      // can be scrolled into view.
      QVERIFY2(box->horizontalScrollBar()->maximum() + box->viewport()->width() >= sirka,
               qPrintable(box->objectName()));
    }
    PohledRadku* memo = OvladaniForm->Memo_Monitor;
    // The centre of the newest line lies in the viewport, so the console scrolled to it.
    const QRect posledni = memo->ObdelnikRadku(memo->PocetRadku() - 1);
    QVERIFY(memo->viewport()->rect().contains(posledni.center()));

    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
    // Ctrl+C in the console copies; it is not treated as a stray key and does not flash the line
    // red.
    QVERIFY(!OvladaniForm->RadekZvyraznen());
  }

  // Lines the core dropped before telling the box are drawn empty, never read
  // past the end of the core's list (the sanitizer build checks the index).
  void radkyZahozeneBezOznameni() {
    std::vector<Text> radky = {"POCHOP A", "  KROK", "KONEC"};
    // The box reads the vector it was given and keeps its own row count, which only Obnov updates.
    PohledRadku box(radky, nullptr);
    box.resize(300, 200);
    box.Obnov();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Shrinks the vector behind the box's back; the box still counts 3 rows until Obnov.
    radky.resize(1);
    box.viewport()->repaint();
    QCOMPARE(box.PocetRadku(), 3);
    QCOMPARE(box.Radek(0), QStringLiteral("POCHOP A"));
    // Rows past the shortened vector read as empty: three rows join to "POCHOP A", "" and "".
    QCOMPARE(box.Radek(2), QString());
    QCOMPARE(box.toPlainText(), QStringLiteral("POCHOP A\n\n"));
    // Obnov re-reads the vector, and the count drops to 1.
    box.Obnov();
    QCOMPARE(box.PocetRadku(), 1);
  }

  void behVypneOvladaniAPotomZapne() {
    Naucit("TAM", {"KROK", "KROK"});
    RychlostVokinaForm->ScrollBar1->setValue(90);
    // The slider value reaches the core's speed directly.
    QCOMPARE(prostredi_->Jadro().Ridici().Rychlost, 90);

    std::vector<StavOvladani> behem;
    // One snapshot per pause; TAM's two KROKs give two pauses.
    prostredi_->Hostitel().priProdleve = [&] { behem.push_back(StavOvladani::Ted(prostredi_->Okna())); };
    prostredi_->Napis("TAM");

    QCOMPARE(behem.size(), size_t{2});
    for (const StavOvladani& s : behem) QVERIFY(s.StavBehu());
    QVERIFY(StavOvladani::Ted(prostredi_->Okna()).VsePovoleno());
    QCOMPARE(prostredi_->Jadro().Mesto().X(), int16_t{3});
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
    // After the run, focus returns to the command line.
    QTRY_COMPARE(QApplication::focusWidget(), OvladaniForm->Radek);
  }

  void chybaBehemBehuVyprazdniRadekAVratiOvladani() {
    // Twelve steps east from X=1 run into the wall before the loop ends.
    Naucit("DALEKO", {"OPAKUJ 12", "KROK", "KONEC"});
    bool radekVypnutyPriZprave = false;
    // Records whether the line was still disabled when the error box appeared, meaning the run
    // state was still on.
    prostredi_->priZprave = [&] { radekVypnutyPriZprave = !OvladaniForm->Radek->isEnabled(); };
    prostredi_->Napis("DALEKO");
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
    QVERIFY(prostredi_->zpravy[0].text.find("Narazil jsem do zdi") != std::string::npos);
    QVERIFY(radekVypnutyPriZprave);
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
    QVERIFY(StavOvladani::Ted(prostredi_->Okna()).VsePovoleno());
  }

  void tlacitkoStopUkonciBeh() {
    Naucit("DALEKO", {"OPAKUJ 8", "KROK", "KONEC"});
    RychlostVokinaForm->ScrollBar1->setValue(99);
    int prodlev = 0;
    prostredi_->Hostitel().priProdleve = [&] {
      // The second pause clicks stop; X 3 shows that exactly two steps were made, and stopping
      // raises no message.
      if (++prodlev == 2) UpravaMestaForm->RSb1->click();
    };
    prostredi_->Napis("DALEKO");
    QCOMPARE(prodlev, 2);
    QCOMPARE(prostredi_->Jadro().Mesto().X(), int16_t{3});
    QVERIFY(prostredi_->zpravy.empty());
  }

  void nejrychlejsiRezimVraciRychlost() {
    Naucit("TAM", {"KROK", "KROK"});
    RychlostVokinaForm->ScrollBar1->setValue(40);
    int rychlostBehem = 0;
    prostredi_->Hostitel().priProdleve = [&] {
      // Clicking fastest mode pushes the slider to 100 for the run; afterwards the slider, its
      // label and the core's speed return to 40.
      if (!UpravaMestaForm->RSb2->isChecked()) UpravaMestaForm->RSb2->click();
      rychlostBehem = RychlostVokinaForm->ScrollBar1->value();
    };
    prostredi_->Napis("TAM");
    QCOMPARE(rychlostBehem, 100);
    QVERIFY(!UpravaMestaForm->RSb2->isChecked());
    QCOMPARE(RychlostVokinaForm->ScrollBar1->value(), 40);
    QCOMPARE(RychlostVokinaForm->Label1->text(), QStringLiteral("40%"));
    QCOMPARE(prostredi_->Jadro().Ridici().Rychlost, 40);
  }

  void klavesaVPametiZcervenaRadek() {
    prostredi_->Napis("pochop tam");
    prostredi_->Napis("krok");
    const QString program = OvladaniForm->Memo_Monitor->toPlainText();
    QVERIFY(QTest::qWaitForWindowActive(OvladaniForm));
    // A letter typed into the memory box is not inserted; the command line flashes red and takes
    // focus.
    OvladaniForm->Memo_Monitor->setFocus();

    QElapsedTimer hodiny;
    hodiny.start();
    QTest::keyClick(OvladaniForm->Memo_Monitor, Qt::Key_A);
    QVERIFY(OvladaniForm->RadekZvyraznen());
    QCOMPARE(OvladaniForm->Memo_Monitor->toPlainText(), program);
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
    QVERIFY(OvladaniForm->Radek->hasFocus());

    // A second key while red does not prolong the red.
    QTest::qWait(150);
    QTest::keyClick(OvladaniForm->Memo_Monitor, Qt::Key_B);
    // If the second key restarted the red, about 300 ms would remain. After the 150 ms wait, at
    // most 200 ms may remain.
    if (OvladaniForm->Timer1->isActive()) QVERIFY(OvladaniForm->Timer1->remainingTime() <= 300 - 100);
    QVERIFY(OvladaniForm->Radek->text().isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(!OvladaniForm->RadekZvyraznen(), 5000);
    // The red lasts about 300 ms in all; 290 allows for timer slack.
    QVERIFY(hodiny.elapsed() >= 290);
    QVERIFY(!OvladaniForm->Timer1->isActive());
  }

  void klavesaVPametiBehemBehuNechaFokus() {
    Naucit("TAM", {"KROK"});
    QWidget* fokusPred = nullptr;
    QWidget* fokusPo = nullptr;
    prostredi_->Hostitel().priProdleve = [&] {
      fokusPred = QApplication::focusWidget();
      // A stray key during a run still flashes red but must not move focus, since the controls are
      // disabled.
      QTest::keyClick(OvladaniForm->Memo_Monitor, Qt::Key_A);
      fokusPo = QApplication::focusWidget();
    };
    prostredi_->Napis("TAM");
    QVERIFY(OvladaniForm->RadekZvyraznen());
    QCOMPARE(fokusPo, fokusPred);
  }

  void rozlozeniKonzoleASeznamu() {
    OvladaniForm->resize(300, 200);
    // 5 px margins: 5 + 165 + 5 gap = 175 for the line's top, and 175 + 20 + 5 = 200.
    QCOMPARE(OvladaniForm->Radek->geometry(), QRect(5, 175, 290, 20));
    QCOMPARE(OvladaniForm->Memo_Monitor->geometry(), QRect(5, 5, 290, 165));
    SeznamForm->resize(180, 240);
    // 8 px margins on each side: 8 + 164 + 8 = 180 and 8 + 224 + 8 = 240.
    QCOMPARE(SeznamForm->ListBox_Seznam->geometry(), QRect(8, 8, 164, 224));
  }

  // The boxes' scroll bars are painted by the program in plain fills: the
  // slider is drawn where the style places it (where a click lands), it
  // follows the text, and it shows while it is pressed.
  void posuvnikKreslenyTamKdeHoStylMa() {
    OvladaniForm->resize(300, 400);
    // Eighty body lines give the vertical scroll bar a real range.
    Naucit("DLOUHY", QStringList(80, QStringLiteral("KROK")));
    QScrollBar* lista = OvladaniForm->Memo_Monitor->verticalScrollBar();
    // Asks the style for the slider rectangle at the bar's current values, which is where a click
    // would land.
    const auto tahlo = [lista] {
      QStyleOptionSlider v;
      v.initFrom(lista);
      v.orientation = Qt::Vertical;
      v.minimum = lista->minimum();
      v.maximum = lista->maximum();
      v.sliderPosition = v.sliderValue = lista->sliderPosition();
      v.singleStep = lista->singleStep();
      v.pageStep = lista->pageStep();
      return lista->style()->subControlRect(QStyle::CC_ScrollBar, &v, QStyle::SC_ScrollBarSlider, lista);
    };
    const auto barva = [lista](QPoint bod) { return lista->grab().toImage().pixel(bod); };

    lista->setValue(lista->minimum());
    const QRect nahore = tahlo();
    lista->setValue(lista->maximum());
    const QRect dole = tahlo();
    // The slider rectangles at the two ends do not overlap, so each centre shows the groove while
    // the slider sits at the other end.
    QVERIFY(!nahore.intersects(dole));
    const QRgb zlab = barva(nahore.center());
    const QRgb tah = barva(dole.center());
    QVERIFY(zlab != tah);
    lista->setValue(lista->minimum());
    // After moving back to the top, the two colours swap, so the painted slider follows the value.
    QCOMPARE(barva(nahore.center()), tah);
    QCOMPARE(barva(dole.center()), zlab);

    QTest::mousePress(lista, Qt::LeftButton, {}, nahore.center());
    // A pressed slider is drawn darker than a released one.
    QVERIFY(qGray(barva(nahore.center())) < qGray(tah));
    QTest::mouseRelease(lista, Qt::LeftButton, {}, nahore.center());
    // Press and release without moving leave the value where it was.
    QCOMPARE(lista->value(), lista->minimum());
  }

  // The boxes' frames are drawn in fills too, pixel for pixel the frame the
  // style draws around a box of its own.
  void ramecekJakoVeStylu() {
    PohledRadku* memo = OvladaniForm->Memo_Monitor;
    QAbstractScrollArea vzor;
    // A bare scroll area with no scroll bars and the same size serves as the style's reference
    // frame.
    vzor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vzor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vzor.resize(memo->size());
    const QImage ocekavany = vzor.grab().toImage();
    const QImage obraz = memo->grab().toImage();
    // Only the outermost rows and columns are compared, the frame itself.
    for (int x = 0; x < obraz.width(); ++x) {
      for (int y : {0, obraz.height() - 1}) QCOMPARE(obraz.pixel(x, y), ocekavany.pixel(x, y));
    }
    for (int y = 0; y < obraz.height(); ++y) {
      for (int x : {0, obraz.width() - 1}) QCOMPARE(obraz.pixel(x, y), ocekavany.pixel(x, y));
    }
  }

  void pametJeJenKeCteni() {
    const auto* memo = OvladaniForm->Memo_Monitor;
    // Both scroll bars always show in the memory box.
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QFontMetrics pismo(memo->font());
    // Equal widths for 'i' and 'W' show that the font is monospaced, so indentation lines up.
    QCOMPARE(pismo.horizontalAdvance(QLatin1Char('i')), pismo.horizontalAdvance(QLatin1Char('W')));
  }

 private:
  // Teaches one command and checks that learning ended, so the body must close every block it
  // opens with its own KONEC.
  void Naucit(const QString& jmeno, const QStringList& telo) {
    prostredi_->Napis("POCHOP " + jmeno);
    for (const QString& r : telo) prostredi_->Napis(r);
    prostredi_->Napis("KONEC");
    QVERIFY(!prostredi_->Jadro().Uci());
  }
};

QTEST_MAIN(KonzoleTest)
#include "konzole_test.moc"
