// The city image on a high-density screen: every canvas pixel becomes a
// block of identical device pixels, never a blend of its neighbours.
#include <QTest>

#include "app/city/mestoform.h"
#include "app/city/obraz_mesta.h"
#include "prostredi.h"

using namespace vokin;

class ObrazHidpiTest : public QObject {
  Q_OBJECT

 private slots:
  void obrazJeOstryPriVetsiHustote() {
    testy::Prostredi prostredi;
    // The scaled offscreen screen is too small for the console; only the
    // city window matters here.
    prostredi.SpustBezCekani();
    TMestoForm* MestoForm = prostredi.Okna().MestoForm.get();
    QVERIFY(QTest::qWaitForWindowExposed(MestoForm));
    prostredi.Napis("POLOZ");
    prostredi.Napis("KROK");

    const QPixmap snimek = MestoForm->Image_Mesto->grab();
    const qreal pomer = snimek.devicePixelRatio();
    QVERIFY2(pomer >= 2, "the test runs with QT_SCALE_FACTOR=2");
    const QImage obraz = snimek.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage platno = ObrazPlatna(prostredi.Jadro().Obraz());
    QCOMPARE(obraz.size(), platno.size() * pomer);
    for (int y = 0; y < obraz.height(); ++y) {
      for (int x = 0; x < obraz.width(); ++x) {
        const QRgb ocekavany = platno.pixel(int(x / pomer), int(y / pomer));
        if (obraz.pixel(x, y) != ocekavany) {
          QFAIL(qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
        }
      }
    }
  }
};

QTEST_MAIN(ObrazHidpiTest)
#include "obraz_hidpi_test.moc"
