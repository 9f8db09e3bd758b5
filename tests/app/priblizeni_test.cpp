// The city window's zoom: crisp pixels, the start-up layout for the zoomed
// size, no zoom that would not fit, and the choice remembered.
#include <QTest>

#include "app/city/obraz_mesta.h"
#include "app/shell/pohled_radku.h"
#include "app/shell/priblizeni.h"
#include "app/shell/rozvrzeni.h"
#include "prostredi.h"

using namespace vokin;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

QRect Vnejsi(const QWidget* okno) { return okno->frameGeometry(); }

}  // namespace

class PriblizeniTest : public testy::OknaTest {
  Q_OBJECT

  PriblizeniMesta& Priblizeni() { return prostredi_->Okna().Priblizeni(); }

  // A 3 x 3 city: at 4x its window still fits the test's 800 x 600 screen.
  void MaleMesto() {
    Mesto m = prostredi_->Jadro().Mesto();
    m.NastavRozmer(3, 3);
    m.PostavVokina(1, 3, m.Smer());
    prostredi_->Jadro().PrevezmiMesto(m);
  }

  void OveritRozvrzeni() {
    const Rozvrzeni r = SpoctiRozvrzeni(Form1->VstupProRozvrzeni());
    QCOMPARE(Vnejsi(MestoForm), r.mesto);
    QCOMPARE(Vnejsi(UpravaMestaForm), r.paleta);
    QCOMPARE(Vnejsi(OvladaniForm), r.ovladani);
    QCOMPARE(Vnejsi(SeznamForm), r.seznam);
  }

 private slots:
  void klavesyPriblizeni_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<int>("pred");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<Qt::KeyboardModifiers>("modifikatory");
    QTest::addColumn<int>("po");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl+Plus") << "Radek" << 1 << int(Qt::Key_Plus) << ctrl << 2;
    QTest::newRow("Ctrl+= (US)") << "Radek" << 1 << int(Qt::Key_Equal) << ctrl << 2;
    QTest::newRow("Ctrl+Shift+= (US)") << "Radek" << 2 << int(Qt::Key_Plus) << (ctrl | Qt::ShiftModifier) << 3;
    QTest::newRow("keypad +") << "Radek" << 1 << int(Qt::Key_Plus) << keypad << 2;
    QTest::newRow("Ctrl+Minus") << "Radek" << 3 << int(Qt::Key_Minus) << ctrl << 2;
    QTest::newRow("keypad -") << "Radek" << 3 << int(Qt::Key_Minus) << keypad << 2;
    QTest::newRow("Ctrl+0") << "Radek" << 3 << int(Qt::Key_0) << ctrl << 1;
    QTest::newRow("Ctrl+é (Czech)") << "Radek" << 4 << int(Qt::Key_Eacute) << ctrl << 1;
    QTest::newRow("in the city window") << "MestoForm" << 1 << int(Qt::Key_Plus) << ctrl << 2;
    QTest::newRow("in the known commands") << "ListBox_Seznam" << 2 << int(Qt::Key_Minus) << ctrl << 1;
    QTest::newRow("in the main window") << "Form1" << 1 << int(Qt::Key_Plus) << ctrl << 2;
    QTest::newRow("no smaller than 1x") << "Radek" << 1 << int(Qt::Key_Minus) << ctrl << 1;
    QTest::newRow("no larger than 4x") << "Radek" << 4 << int(Qt::Key_Plus) << ctrl << 4;
    QTest::newRow("+ without Ctrl is typed") << "Radek" << 1 << int(Qt::Key_Plus) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Ctrl+Alt+Plus") << "Radek" << 1 << int(Qt::Key_Plus) << (ctrl | Qt::AltModifier) << 1;
  }

  void klavesyPriblizeni() {
    QFETCH(QString, okno);
    QFETCH(int, pred);
    QFETCH(int, klavesa);
    QFETCH(Qt::KeyboardModifiers, modifikatory);
    MaleMesto();
    QVERIFY(Priblizeni().Zvol(pred));
    QWidget* cil = okno == "Form1" ? static_cast<QWidget*>(Form1) : Form1->window();
    if (okno != "Form1") {
      for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == okno) cil = w;
      }
    }
    QTest::keyClick(cil, static_cast<Qt::Key>(klavesa), modifikatory);
    QTEST(Priblizeni().Meritko(), "po");
    QTEST(MestoForm->Image_Mesto->Meritko(), "po");
  }

  // The picture is the canvas with each pixel a square, the canvas stays
  // 1:1; the text grows with it and the windows follow the layout.
  void zvetseneMestoJePlatnoBodZaBodem() {
    MaleMesto();
    for (int meritko : {3, 1, 4, 2}) {
      QVERIFY(Priblizeni().Zvol(meritko));
      const Platno& platno = prostredi_->Jadro().Obraz();
      QCOMPARE(QSize(platno.Sirka(), platno.Vyska()), QSize(61, 61));
      QCOMPARE(MestoForm->size(), QSize(61 * meritko + 10, 61 * meritko + 10));
      const QImage obraz = MestoForm->Image_Mesto->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(obraz, ObrazPlatna(platno).scaled(61 * meritko, 61 * meritko));
      QCOMPARE(OvladaniForm->Memo_Monitor->font().pixelSize(), 13 * meritko);
      QCOMPARE(OvladaniForm->font().pixelSize(), 14 * meritko);
      QCOMPARE(OvladaniForm->Radek->height(), 20 * meritko);
      QCOMPARE(SeznamForm->ListBox_Seznam->font().pixelSize() % meritko, 0);
      OveritRozvrzeni();
    }
    // A step of the robot shows zoomed too.
    prostredi_->Napis("krok");
    QTRY_COMPARE(MestoForm->Image_Mesto->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 ObrazPlatna(prostredi_->Jadro().Obraz()).scaled(122, 122));
  }

  // The 10 x 10 city at 2x would push the list below an 800 x 600 screen.
  void priblizeniKtereSeNevejdeNeniNabidnuto() {
    VstupRozvrzeni vstup = Form1->VstupProRozvrzeni();
    vstup.mesto += QSize(201, 201);
    QVERIFY(!RozvrzeniSeVejde(vstup));
    QVERIFY(!Priblizeni().Vejde(2));
    QVERIFY(!Priblizeni().Zvol(2));
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Priblizeni().Meritko(), 1);
    QCOMPARE(MestoForm->size(), QSize(211, 211));
    OveritRozvrzeni();

    // A larger city loaded at 4x gets the largest zoom that fits, and the
    // small one the chosen zoom again.
    MaleMesto();
    QVERIFY(Priblizeni().Zvol(4));
    QVERIFY(prostredi_->Jadro().VytvorNovyProjekt(false));
    Mesto m = prostredi_->Jadro().Mesto();
    m.NastavRozmer(6, 6);
    m.PostavVokina(m.X(), 6, m.Smer());
    prostredi_->Jadro().PrevezmiMesto(m);
    QCOMPARE(Priblizeni().Meritko(), 2);
    OveritRozvrzeni();
    MaleMesto();
    QCOMPARE(Priblizeni().Meritko(), 4);
    OveritRozvrzeni();
  }

  void rozvrzeniSeVejde_data() {
    QTest::addColumn<QRect>("obrazovka");
    QTest::addColumn<QSize>("mesto");
    QTest::addColumn<bool>("vejde");
    // Palette 153 x 111 outer, 40 pixels of menu bar.
    QTest::newRow("1x on 1280x1024") << QRect(0, 0, 1280, 1024) << QSize(211, 211) << true;
    QTest::newRow("3x on 1280x1024") << QRect(0, 0, 1280, 1024) << QSize(613, 613) << true;
    QTest::newRow("4x too high on 1280x1024") << QRect(0, 0, 1280, 1024) << QSize(814, 814) << false;
    QTest::newRow("4x on 1920x1200") << QRect(0, 0, 1920, 1200) << QSize(814, 814) << true;
    QTest::newRow("console too narrow") << QRect(0, 0, 1000, 2000) << QSize(600, 600) << false;
    QTest::newRow("second screen") << QRect(1280, 0, 1280, 1024) << QSize(613, 613) << true;
  }

  void rozvrzeniSeVejde() {
    QFETCH(QRect, obrazovka);
    QFETCH(QSize, mesto);
    QTEST(RozvrzeniSeVejde({obrazovka, 40, mesto, QSize(153, 111)}), "vejde");
  }

  // The zoom is remembered; the next start uses it as far as it fits.
  void priblizeniSiPamatuje() {
    MaleMesto();
    QVERIFY(Priblizeni().Zvol(3));
    prostredi_.reset();
    prostredi_ = std::make_unique<testy::Prostredi>();
    QVERIFY(prostredi_->Spust());
    Form1 = prostredi_->Okna().Form1.get();
    MestoForm = prostredi_->Okna().MestoForm.get();
    // The 10 x 10 start-up city does not fit at 3x here: 1x until a small city comes.
    QCOMPARE(Priblizeni().Meritko(), 1);
    MaleMesto();
    QCOMPARE(Priblizeni().Meritko(), 3);
  }
};

QTEST_MAIN(PriblizeniTest)
#include "priblizeni_test.moc"
