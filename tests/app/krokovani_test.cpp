// What a pupil sees of a run: the running line in the memo, one step from a
// pause with F8, and the way back through the last run in the city window.
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <climits>

#include "app/city/obraz_mesta.h"
#include "app/shell/pohled_radku.h"
#include "city/snimek.h"
#include "prostredi.h"

using namespace vokin;

namespace {

// TAM walks, then calls ROH (several lines) twice, then picks up a mark.
const char* const Program[] = {"POCHOP ROH", "KROK", "VLEVO VBOK", "POLOZ",  "KONEC", "POCHOP TAM",
                               "KROK",       "ROH",  "ROH",        "ZVEDNI", "KONEC"};
// Memory lines of TAM's eight actions.
const std::vector<int> RadkyAkci = {8, 2, 3, 4, 2, 3, 4, 11};

}  // namespace

class KrokovaniTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  void radekBehuSleduje_data() {
    QTest::addColumn<int>("rychlost");
    QTest::addColumn<bool>("zvyraznen");
    QTest::newRow("paced") << 99 << true;
    QTest::newRow("speed 100") << 100 << false;
  }

  void radekBehuSleduje() {
    QFETCH(int, rychlost);
    QFETCH(bool, zvyraznen);
    Nauc();
    RychlostVokinaForm->ScrollBar1->setValue(rychlost);
    std::vector<int> radky;
    prostredi_->Hostitel().priProdleve = [&] {
      const int i = Memo()->Bezici();
      radky.push_back(i);
      // Scrolled into view.
      if (i >= 0) QVERIFY(Memo()->viewport()->rect().intersects(Memo()->ObdelnikRadku(i)));
    };
    prostredi_->Napis(QStringLiteral("TAM"));
    prostredi_->Hostitel().priProdleve = nullptr;
    QCOMPARE(radky, zvyraznen ? RadkyAkci : std::vector<int>(RadkyAkci.size(), -1));
    // A run that ended well leaves nothing marked.
    QCOMPARE(Memo()->Bezici(), -1);
  }

  void kritickaChybaZustaneZvyraznena() {
    for (const char* r : {"POCHOP ZED", "OPAKUJ 12", "KROK", "KONEC", "KONEC"}) prostredi_->Napis(r);
    prostredi_->Napis(QStringLiteral("ZED"));
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
    QCOMPARE(Memo()->Bezici(), 3);
    QCOMPARE(Memo()->Radek(3), QStringLiteral("    KROK"));
    prostredi_->Napis(QStringLiteral("VLEVO VBOK"));
    QCOMPARE(Memo()->Bezici(), -1);
  }

  void f8JedenKrok_data() {
    QTest::addColumn<bool>("nejrychleji");
    QTest::newRow("paced") << false;
    QTest::newRow("fastest mode") << true;
  }

  // Paused after the first action; F8 in three different windows, each one
  // action, each time paused again with the line and the caption.
  void f8JedenKrok() {
    QFETCH(bool, nejrychleji);
    Nauc();
    RychlostVokinaForm->ScrollBar1->setValue(90);
    if (nejrychleji) UpravaMestaForm->RSb2->click();
    int akci = 0;
    prostredi_->Hostitel().priProdleve = [&] {
      if (++akci == 1) UpravaMestaForm->RSb3->click();
    };
    QWidget* const okna[] = {MestoForm, Form1, Memo()};
    std::vector<int> akciPoKroku;
    std::vector<int> radkyPoKroku;
    int krok = 0;
    int naposled = -1;
    QTimer ridic;
    connect(&ridic, &QTimer::timeout, [&] {
      if (!Jadro().Ridici().Pauza || akci == naposled) return;  // the step still under way
      QCOMPARE(MestoForm->windowTitle(), QStringLiteral("pauza – F8: další krok"));
      if (krok > 0) {
        akciPoKroku.push_back(akci);
        radkyPoKroku.push_back(Memo()->Bezici());
        // The robot is drawn after a step, also in the fastest mode.
        QCOMPARE(ObrazPlatna(Jadro().Obraz()), ObrazPlatna(NakresliSnimek(Jadro().Mesto())));
      }
      if (krok == 3) {
        UpravaMestaForm->RSb1->click();
        ridic.stop();
        return;
      }
      naposled = akci;
      QTest::keyClick(okna[krok++], Qt::Key_F8);
    });
    ridic.start(20);
    prostredi_->Napis(QStringLiteral("TAM"));
    prostredi_->Hostitel().priProdleve = nullptr;
    QCOMPARE(akciPoKroku, (std::vector<int>{2, 3, 4}));
    QCOMPARE(radkyPoKroku, (std::vector<int>{2, 3, 4}));
    // Stopped: the line where it ended stays, the caption is the city's.
    QCOMPARE(Memo()->Bezici(), 4);
    QVERIFY(MestoForm->windowTitle().startsWith(QStringLiteral("Město")));
  }

  void f8VeSmyckceBezAkci() {
    for (const char* r : {"POCHOP KOLEM", "KROK", "DOKUD NENI ZED", "KONEC", "KONEC"}) prostredi_->Napis(r);
    int akci = 0;
    prostredi_->Hostitel().priProdleve = [&] {
      if (++akci == 1) UpravaMestaForm->RSb3->click();
    };
    QTimer::singleShot(100, this, [&] { QTest::keyClick(MestoForm, Qt::Key_F8); });
    prostredi_->Napis(QStringLiteral("KOLEM"));
    prostredi_->Hostitel().priProdleve = nullptr;
    QCOMPARE(akci, 1);
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
    QCOMPARE(prostredi_->zpravy[0].text, std::string("Zamrzl!"));
    // Where it froze stays marked.
    QVERIFY2(Memo()->Bezici() == 3 || Memo()->Bezici() == 4, QByteArray::number(Memo()->Bezici()));
  }

  // Back and forth through a run: each step shows what a run stopped there
  // shows, the model stays; a typed line is the present again.
  void cestaZpet() {
    Nauc();
    const Mesto start = Jadro().Mesto();
    std::vector<QImage> zastavene;
    for (size_t k = 0; k <= RadkyAkci.size(); ++k) {
      Jadro().PrevezmiMesto(start);
      size_t akci = 0;
      prostredi_->Hostitel().priProdleve = [&] {
        if (++akci == k) UpravaMestaForm->RSb1->click();
      };
      if (k > 0) prostredi_->Napis(QStringLiteral("TAM"));
      zastavene.push_back(ObrazPlatna(NakresliSnimek(Jadro().Mesto())).copy());
    }
    prostredi_->Hostitel().priProdleve = nullptr;
    const Mesto pritomnost = Jadro().Mesto();
    const long celkem = static_cast<long>(RadkyAkci.size());

    for (long k = celkem - 1; k >= 0; --k) Over(Qt::Key_Left, k, zastavene);
    for (long k = 1; k <= celkem; ++k) Over(Qt::Key_Right, k, zastavene);
    Over(Qt::Key_Home, 0, zastavene);
    Over(Qt::Key_PageDown, celkem, zastavene);
    Over(Qt::Key_PageUp, 0, zastavene);
    Over(Qt::Key_End, celkem, zastavene);
    QVERIFY(Jadro().Mesto().StejneJako(pritomnost));

    // Esc: the present, the fuchsia frame, the city's caption.
    QTest::keyClick(MestoForm, Qt::Key_Escape);
    QVERIFY(!Jadro().ZobrazenaMinulost());
    QCOMPARE(MestoForm->palette().color(QPalette::Window), QColor::fromRgb(Paleta[13]));
    QVERIFY(!OvladaniForm->RadekZvyraznen());

    Over(Qt::Key_Left, celkem - 1, zastavene);
    prostredi_->Napis(QStringLiteral("VLEVO VBOK"));
    QVERIFY(!Jadro().ZobrazenaMinulost());
    QCOMPARE(MestoForm->windowTitle(), QString::fromStdString(DoUtf8(TitulekMesta(Jadro().Mesto()))));
    // A typed KROK changed the city after the run: Left has nothing to show.
    prostredi_->Napis(QStringLiteral("KROK"));
    QTest::keyClick(MestoForm, Qt::Key_Left);
    QVERIFY(!Jadro().ZobrazenaMinulost());
  }

 private:
  void Nauc() {
    for (const char* r : Program) prostredi_->Napis(r);
  }
  PohledRadku* Memo() { return OvladaniForm->Memo_Monitor; }
  Vokin& Jadro() { return prostredi_->Jadro(); }

  void Over(Qt::Key klavesa, long krok, const std::vector<QImage>& zastavene) {
    QTest::keyClick(MestoForm, klavesa);
    const auto z = Jadro().ZobrazenaMinulost();
    QVERIFY(z.has_value());
    QCOMPARE(z->krok, krok);
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město – zpět: krok %1 z %2").arg(krok).arg(z->celkem));
    QCOMPARE(Memo()->Bezici(), krok > 0 ? RadkyAkci[size_t(krok - 1)] : -1);
    QCOMPARE(MestoForm->palette().color(QPalette::Window), QColor::fromRgb(Paleta[8]));
    // The pixels on the screen, not only the canvas.
    MestoForm->Prekresli();
    QTRY_COMPARE(MestoForm->Image_Mesto->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 zastavene[size_t(krok)]);
    // These keys mean something here: the command line does not flash.
    QVERIFY(!OvladaniForm->RadekZvyraznen());
  }
};

QTEST_MAIN(KrokovaniTest)
#include "krokovani_test.moc"
