// The city window follows every change of the city: what the screen shows
// after Nový, Nové and a load is the core's canvas, and a city of another
// size brings the start-up layout for its size.
#include <QAction>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "app/city/obraz_mesta.h"
#include "app/shell/rozvrzeni.h"
#include "prostredi.h"

using namespace vokin;

namespace {

// What the screen holds for the city image (the window's backing store, not
// a fresh painting of the widget).
QImage ObrazNaObrazovce(TMestoForm* mesto) {
  const QPoint kde = mesto->Image_Mesto->mapTo(mesto, QPoint(0, 0));
  return mesto->screen()
      ->grabWindow(mesto->winId(), kde.x(), kde.y(), mesto->Image_Mesto->width(), mesto->Image_Mesto->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// A city of 15 x 4 fields, the robot at 15, 4 heading north.
const char* const MestoJineVelikosti =
    "15\r\n4\r\n"
    "z              \r\n"
    "               \r\n"
    "       9       \r\n"
    "               \r\n"
    "15\r\n4\r\n2\r\n";

}  // namespace

class MestoTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  void zmenaMestaJeHnedVidet_data() {
    QTest::addColumn<QString>("prikaz");
    QTest::newRow("Projekt > Nový") << "Novy";
    QTest::newRow("Město > Nové") << "Nov2";
  }

  void zmenaMestaJeHnedVidet() {
    QFETCH(QString, prikaz);
    prostredi_->Napis("POLOZ");
    prostredi_->Napis("KROK");
    QTRY_COMPARE(ObrazNaObrazovce(MestoForm), ObrazPlatna(prostredi_->Jadro().Obraz()));
    const QImage predtim = ObrazNaObrazovce(MestoForm);

    Form1->findChild<QAction*>(prikaz)->trigger();
    QCOMPARE(prostredi_->Jadro().Mesto().X(), int16_t{1});
    QTRY_COMPARE(ObrazNaObrazovce(MestoForm), ObrazPlatna(prostredi_->Jadro().Obraz()));
    QVERIFY(ObrazNaObrazovce(MestoForm) != predtim);
  }

  void mestoJineVelikostiDostaneRozvrzeniProSvouVelikost() {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("jine.mes");
    std::ofstream(cesta.toStdString(), std::ios::binary) << MestoJineVelikosti;
    QVERIFY(prostredi_->Jadro().NactiMesto(cesta.toStdString()));

    QCOMPARE(MestoForm->Image_Mesto->size(), QSize(301, 81));
    QCOMPARE(MestoForm->size(), QSize(311, 91));
    QTRY_COMPARE(ObrazNaObrazovce(MestoForm), ObrazPlatna(prostredi_->Jadro().Obraz()));
    const Rozvrzeni r = SpoctiRozvrzeni(Form1->VstupProRozvrzeni());
    QCOMPARE(MestoForm->frameGeometry(), r.mesto);
    QCOMPARE(UpravaMestaForm->frameGeometry(), r.paleta);
    QCOMPARE(OvladaniForm->frameGeometry(), r.ovladani);
    QCOMPARE(SeznamForm->frameGeometry(), r.seznam);

    // And back: Nový keeps the size, a new start-up city is 10 x 10 again.
    QVERIFY(prostredi_->Jadro().VytvorNoveMesto());
    QCOMPARE(MestoForm->size(), QSize(311, 91));
  }
};

QTEST_MAIN(MestoTest)
#include "mesto_test.moc"
