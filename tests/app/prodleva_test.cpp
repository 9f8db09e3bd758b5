// Pacing between two steps of a run: the speed's wait and the pause.
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <thread>

#include "app/city/medit.h"
#include "zpravy.h"
#include "app/city/mestoform.h"
#include "app/city/rychl.h"
#include "prostredi.h"

using namespace vokin;
namespace zpravy = vokin::testy::zpravy;

namespace {

qint64 TrvaniProdlevy(TMestoForm* MestoForm) {
  QElapsedTimer hodiny;
  hodiny.start();
  MestoForm->Prodleva();
  return hodiny.elapsed();
}

// A loaded machine may wait longer, never shorter.
constexpr qint64 Rezerva = 400;

}  // namespace

class ProdlevaTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  void cekaPodleRychlosti_data() {
    QTest::addColumn<int>("rychlost");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("100: no wait") << 100 << qint64{0};
    QTest::newRow("99") << 99 << qint64{4};
    QTest::newRow("50") << 50 << qint64{151};
    QTest::newRow("1") << 1 << qint64{298};
  }

  void cekaPodleRychlosti() {
    QFETCH(int, rychlost);
    QFETCH(qint64, ms);
    RychlostVokinaForm->ScrollBar1->setValue(rychlost);
    const qint64 trvani = TrvaniProdlevy(MestoForm);
    QVERIFY2(trvani >= ms && trvani <= ms + Rezerva, qPrintable(QString::number(trvani)));
    QCOMPARE(MestoForm->Timer1->timerType(), Qt::PreciseTimer);
    QVERIFY(!MestoForm->Timer1->isActive());
  }

  void pauzaDrziAzDoUvolneni() {
    UpravaMestaForm->RSb3->setChecked(true);
    QVERIFY(prostredi_->Jadro().Ridici().Pauza);
    QTimer::singleShot(250, UpravaMestaForm->RSb3, [this] { UpravaMestaForm->RSb3->setChecked(false); });
    const qint64 trvani = TrvaniProdlevy(MestoForm);
    QVERIFY2(trvani >= 250 && trvani <= 250 + Rezerva, qPrintable(QString::number(trvani)));
    QVERIFY(!MestoForm->Timer1->isActive());
  }

  void pauzaBehemCekaniNaRychlostDrziTaky() {
    RychlostVokinaForm->ScrollBar1->setValue(50);
    QTimer::singleShot(50, UpravaMestaForm->RSb3, [this] { UpravaMestaForm->RSb3->setChecked(true); });
    QTimer::singleShot(500, UpravaMestaForm->RSb3, [this] { UpravaMestaForm->RSb3->setChecked(false); });
    const qint64 trvani = TrvaniProdlevy(MestoForm);
    QVERIFY2(trvani >= 500 && trvani <= 500 + Rezerva, qPrintable(QString::number(trvani)));
  }

  void stopUvolniPauzu() {
    UpravaMestaForm->RSb3->setChecked(true);
    QTimer::singleShot(100, UpravaMestaForm->RSb1, [this] { UpravaMestaForm->RSb1->click(); });
    const qint64 trvani = TrvaniProdlevy(MestoForm);
    QVERIFY2(trvani >= 100 && trvani <= 100 + Rezerva, qPrintable(QString::number(trvani)));
    QVERIFY(!UpravaMestaForm->RSb3->isChecked());
    QVERIFY(prostredi_->Jadro().Ridici().Stop);
  }

  // A loop without actions reaches its line limit within milliseconds; the
  // pupil still gets time to pause it, and the pause holds it there, then
  // stop ends it without "Zamrzl!".
  void pauzaAStopVSmyckceBezAkci() {
    for (const char* r : {"POCHOP ZAMRZ", "DOKUD NENI ZNACKA", "KONEC", "KONEC"}) prostredi_->Napis(r);
    bool drzelo = false;
    QTimer::singleShot(300, UpravaMestaForm->RSb3,
                       [this] { QTest::mouseClick(UpravaMestaForm->RSb3, Qt::LeftButton); });
    QTimer::singleShot(2600, UpravaMestaForm->RSb1, [this, &drzelo] {
      drzelo = prostredi_->Jadro().Bezi() && UpravaMestaForm->RSb3->isChecked() && prostredi_->zpravy.empty();
      QTest::mouseClick(UpravaMestaForm->RSb1, Qt::LeftButton);
    });
    prostredi_->Napis("ZAMRZ");
    QVERIFY(drzelo);
    QVERIFY(!prostredi_->Jadro().Bezi());
    QVERIFY2(prostredi_->zpravy.empty(), prostredi_->zpravy.empty() ? "" : prostredi_->zpravy[0].text.c_str());
  }

  void zamrzlaSmyckaSeOhlasi() {
    for (const char* r : {"POCHOP ZAMRZ", "DOKUD NENI ZNACKA", "KONEC", "KONEC"}) prostredi_->Napis(r);
    QElapsedTimer hodiny;
    hodiny.start();
    prostredi_->Napis("ZAMRZ");
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(prostredi_->zpravy[0].text, zpravy::Zamrzl);
    // Not before the pupil had two seconds to stop it.
    QVERIFY2(hodiny.elapsed() >= 1950, qPrintable(QString::number(hodiny.elapsed())));
  }

  // The wait is counted from the end of the previous one, so the time spent
  // between two waits (drawing) shortens it; a gap longer than the wait, or
  // a pause, starts the count afresh.
  void cekaniNavazujeNaPredchozi_data() {
    QTest::addColumn<int>("mezeraMs");
    QTest::addColumn<bool>("pauza");
    QTest::addColumn<qint64>("nejmene");
    QTest::addColumn<qint64>("nejvice");
    QTest::newRow("drawing shortens the wait") << 200 << false << qint64{0} << qint64{250};
    QTest::newRow("longer than the wait: afresh") << 400 << false << qint64{298} << 298 + Rezerva;
    QTest::newRow("after a pause: afresh") << 0 << true << qint64{298 + 100} << 298 + 100 + Rezerva;
  }

  void cekaniNavazujeNaPredchozi() {
    QFETCH(int, mezeraMs);
    QFETCH(bool, pauza);
    QFETCH(qint64, nejmene);
    QFETCH(qint64, nejvice);
    RychlostVokinaForm->ScrollBar1->setValue(1);
    MestoForm->Prodleva();
    std::this_thread::sleep_for(std::chrono::milliseconds(mezeraMs));
    if (pauza) {
      UpravaMestaForm->RSb3->setChecked(true);
      QTimer::singleShot(100, UpravaMestaForm->RSb3, [this] { UpravaMestaForm->RSb3->setChecked(false); });
    }
    const qint64 trvani = TrvaniProdlevy(MestoForm);
    QVERIFY2(trvani >= nejmene && trvani <= nejvice, qPrintable(QString::number(trvani)));
  }

  // The fastest mode does not hand the windows a turn after every action,
  // but often enough that a click is answered at once.
  void nejrychlejsiRezimObsluhujeUdalostiPrubezne() {
    prostredi_->Jadro().NastavNejrychlejsi(true);
    bool obslouzeno = false;
    QTimer::singleShot(0, MestoForm, [&obslouzeno] { obslouzeno = true; });
    QElapsedTimer hodiny;
    hodiny.start();
    while (!obslouzeno && hodiny.elapsed() < 2000) MestoForm->Prodleva();
    QVERIFY(obslouzeno);
    QVERIFY2(hodiny.elapsed() < 500, qPrintable(QString::number(hodiny.elapsed())));
  }

  void pauzaAKlavesniceJsouJednaSkupina() {
    UpravaMestaForm->SBKlavesnice->setChecked(true);
    UpravaMestaForm->RSb3->setChecked(true);
    QVERIFY(!UpravaMestaForm->SBKlavesnice->isChecked());
    UpravaMestaForm->SBKlavesnice->setChecked(true);
    QVERIFY(!UpravaMestaForm->RSb3->isChecked());
    QVERIFY(!prostredi_->Jadro().Ridici().Pauza);
    UpravaMestaForm->SBKlavesnice->setChecked(false);
    QVERIFY(!UpravaMestaForm->RSb3->isChecked());  // both may be up
  }
};

QTEST_MAIN(ProdlevaTest)
#include "prodleva_test.moc"
