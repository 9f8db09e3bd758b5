// Start-up: the state the pupil finds, the window layout and the main menu.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/city/obraz_mesta.h"
#include "app/city/rychl.h"
#include "app/language/podminky.h"
#include "app/shell/pohled_radku.h"
#include "app/shell/pozadi.h"
#include "app/shell/rozvrzeni.h"
#include "app/shell/seznam.h"
#include "prostredi.h"

using namespace vokin;

namespace {

// Reads the rows of the line view by index.
QStringList Polozky(const PohledRadku* seznam) {
  QStringList p;
  for (int i = 0; i < seznam->PocetRadku(); ++i) p << seznam->Radek(i);
  return p;
}

// Includes the window frame, because the layout is computed from outer sizes.
QRect Vnejsi(const QWidget* okno) { return okno->frameGeometry(); }

// Opaque ARGB values, as QImage::pixel returns them for an RGB32 image.
constexpr QRgb Cerna = 0xFF000000u;
constexpr QRgb Zluta = 0xFFFFFF00u;

}  // namespace

// Uses the base's init, so every test function gets a new application with cleared settings and
// the window pointers filled.
class StartTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  // The four basic commands, an empty monitor, the default project and city names, and no message.
  // The focus check is retried because focus arrives after the windows are shown.
  void startovniStav() {
    QCOMPARE(Polozky(SeznamForm->ListBox_Seznam), QStringList({"VLEVO VBOK", "KROK", "POLOZ", "ZVEDNI"}));
    QCOMPARE(OvladaniForm->Memo_Monitor->toPlainText(), QString());
    QVERIFY(prostredi_->zpravy.empty());
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Vokin 98"));
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město"));
    QCOMPARE(prostredi_->Jadro().Dokument().JmenoProjektu, std::string("Prog1"));
    QCOMPARE(prostredi_->Jadro().Dokument().JmenoMesta, std::string("Mesto1"));
    QCOMPARE(UrceniPodminkyForm->ListBox1->currentItem()->text(), QStringLiteral("JE ZED"));

    QVERIFY(OvladaniForm->Radek->isEnabled());
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
    // The pupil can type at once.
    QTRY_COMPARE(QApplication::focusWidget(), OvladaniForm->Radek);
    QVERIFY(UpravaMestaForm->Sb1->isVisible());
    QVERIFY(!UpravaMestaForm->RSb1->isVisible());
    for (QAction* a : {Form1->Projekt1, Form1->Mesto1, Form1->Napoveda1, Form1->Oprogramu1, Form1->Uloit1}) {
      QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    }
  }

  // The dialogs not shown at start are made on first use: the start makes
  // none of them, and one made late is treated like a window of the start,
  // shows the core's state and keeps its own from then on.
  void dialogyAzPriPrvnimPouziti() {
    // The base's application is destroyed first, so that only the local one exists and none of the
    // four dialogs has been made before the checks.
    prostredi_.reset();
    testy::Prostredi p;
    QVERIFY(p.Spust());
    OknaAplikace& o = p.Okna();
    QVERIFY(!o.RychlostVokinaForm.Vyrobeny() && !o.UlozeniForm.Vyrobeny() && !o.UrceniPodminkyForm.Vyrobeny() &&
            !o.PocetOpakovaniForm.Vyrobeny());

    // The speed is set before the dialog exists, so the value 37 in it comes from the core when
    // the dialog is made.
    p.Jadro().NastavRychlost(37);
    TRychlostVokinaForm* rychlost = o.RychlostVokinaForm.get();
    QCOMPARE(rychlost->ScrollBar1->value(), 37);
    TUrceniPodminkyForm* podminky = o.UrceniPodminkyForm.get();
    QCOMPARE(podminky->ListBox1->currentItem()->text(), QStringLiteral("JE ZED"));
    for (QWidget* dialog : {static_cast<QWidget*>(rychlost), static_cast<QWidget*>(podminky)}) {
      QVERIFY(dialog->windowHandle()->transientParent() == o.Form1->windowHandle());
      QVERIFY(std::ranges::any_of(o.Popisy(), [&](const PopisOkna& popis) { return popis.okno == dialog; }));
    }
    // Row 3 is chosen, and get() must then return the same object with row 3 still selected, not a
    // new dialog.
    podminky->ListBox1->setCurrentRow(3);
    QCOMPARE(o.UrceniPodminkyForm.get(), podminky);
    QCOMPARE(podminky->ListBox1->currentRow(), 3);
  }

  // 5 + 201 + 5 = 211: the image sits inside a 5-pixel border on every side. Pixels (2, 2) and
  // (208, 208) fall in that border.
  void mestoJeObrazPlatnaBodZaBodem() {
    // Client 211 x 211, the 201 x 201 image at (5, 5), black, the robot in
    // column 1, row 10.
    QCOMPARE(MestoForm->size(), QSize(211, 211));
    QCOMPARE(MestoForm->Image_Mesto->geometry(), QRect(5, 5, 201, 201));
    const QImage obraz = MestoForm->Image_Mesto->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(obraz, ObrazPlatna(prostredi_->Jadro().Obraz()));
    QCOMPARE(obraz.pixel(10, 183), Zluta);  // the robot's body
    QCOMPARE(obraz.pixel(100, 100), Cerna);
    QCOMPARE(obraz.pixel(200, 200), Cerna);
    // The fuchsia frame around the image.
    const QImage okno = MestoForm->grab().toImage();
    QCOMPARE(okno.pixel(2, 2), 0xFFFF00FFu);
    QCOMPARE(okno.pixel(208, 208), 0xFFFF00FFu);
  }

  // The frame covers the whole available screen; its center pixel is the olive background.
  void hlavniOknoJeOlivovePozadiPresObrazovku() {
    QVERIFY(Form1->frameGeometry().contains(Form1->screen()->availableGeometry()));
    const QImage pozadi = Form1->Image1->grab().toImage();
    QCOMPARE(pozadi.pixel(pozadi.width() / 2, pozadi.height() / 2), 0xFF808000u);
  }

  // At 96 pixels per inch, meritko is 0.8, so the palette is qRound(122.4) x qRound(88.8) = 122 x
  // 89, the size used in the data rows below.
  void rozvrzeniOkenProTutoObrazovku() {
    const QScreen* s = Form1->screen();
    // The palette: 153 x 111 laid out for 120 pixels per inch.
    const double meritko = UpravaMestaForm->logicalDpiX() / 120.0;
    QCOMPARE(UpravaMestaForm->size(), QSize(qRound(153 * meritko), qRound(111 * meritko)));

    VstupRozvrzeni vstup;
    vstup.obrazovka = s->geometry();
    // Frame height minus the central widget height covers the menu bar and the window decorations,
    // so it is at least the menu bar's height.
    vstup.presahHlavnihoOkna = Form1->frameGeometry().height() - Form1->centralWidget()->height();
    vstup.mesto = Vnejsi(MestoForm).size();
    vstup.paleta = Vnejsi(UpravaMestaForm).size();
    QVERIFY(vstup.presahHlavnihoOkna >= Form1->menuBar()->height());
    const Rozvrzeni ocekavane = SpoctiRozvrzeni(vstup);
    QCOMPARE(Vnejsi(MestoForm), ocekavane.mesto);
    QCOMPARE(Vnejsi(UpravaMestaForm), ocekavane.paleta);
    QCOMPARE(Vnejsi(OvladaniForm), ocekavane.ovladani);
    QCOMPARE(Vnejsi(SeznamForm), ocekavane.seznam);
    // The layout again after the deferred second placing.
    QTest::qWait(20);
    QCOMPARE(Vnejsi(SeznamForm), ocekavane.seznam);
  }

  // On 1280 x 1024, the city ends at 1054 + 211 = 1265, 15 pixels from the right edge. The palette
  // ends 8 pixels left of the city, the list starts at 55 + 211 + 8 = 274, and the console and the
  // list both end at 884. On the 400-pixel screen, the list keeps its height of 160 and reaches
  // 434, past the bottom.
  void vypocetRozvrzeni_data() {
    QTest::addColumn<QRect>("obrazovka");
    QTest::addColumn<QRect>("mesto");
    QTest::addColumn<QRect>("paleta");
    QTest::addColumn<QRect>("ovladani");
    QTest::addColumn<QRect>("seznam");
    // City 211 x 211 and palette 122 x 89 outer, 40 pixels of menu bar.
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << QRect(1054, 55, 211, 211) << QRect(924, 55, 122, 89)
                               << QRect(60, 80, 824, 804) << QRect(1054, 274, 211, 610);
    QTest::newRow("low screen: list at least 160")
        << QRect(0, 0, 1024, 400) << QRect(798, 55, 211, 211) << QRect(668, 55, 122, 89) << QRect(60, 80, 568, 180)
        << QRect(798, 274, 211, 160);
    QTest::newRow("second screen to the right")
        << QRect(1280, 0, 800, 600) << QRect(1854, 55, 211, 211) << QRect(1724, 55, 122, 89)
        << QRect(1340, 80, 344, 380) << QRect(1854, 274, 211, 186);
  }

  void vypocetRozvrzeni() {
    QFETCH(QRect, obrazovka);
    // Fixed inputs: a 40-pixel overhang, a 211 x 211 city and a 122 x 89 palette, so the results
    // depend only on the screen.
    const Rozvrzeni r = SpoctiRozvrzeni({obrazovka, 40, QSize(211, 211), QSize(122, 89)});
    QTEST(r.mesto, "mesto");
    QTEST(r.paleta, "paleta");
    QTEST(r.ovladani, "ovladani");
    QTEST(r.seznam, "seznam");
  }

  // Each action is found by object name and checked for its text and shortcut. The menu bar must
  // hold exactly four top-level actions, in this order, with "O programu" acting directly rather
  // than opening a submenu.
  void hlavniNabidka() {
    struct Polozka {
      const char* jmeno;
      const char* popis;
      QKeySequence zkratka;
    };
    const Polozka tabulka[] = {
        {"Novy", "Nový", {}},
        {"Uloit1", "Uložit", QKeySequence(Qt::SHIFT | Qt::Key_F2)},
        {"Otevrit1", "Načíst", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
        {"Konec1", "Konec", {}},
        {"Zniitzdi1", "Zničit zdi", QKeySequence(Qt::CTRL | Qt::Key_F7)},
        {"Zniitznaky2", "Zničit značky", QKeySequence(Qt::CTRL | Qt::Key_F8)},
        {"Fixovat2", "Fixovat", QKeySequence(Qt::CTRL | Qt::Key_F11)},
        {"Obnovit2", "Obnovit", QKeySequence(Qt::CTRL | Qt::Key_F12)},
        {"Ulozit1", "Uložit", QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {"Nacist1", "Načíst", QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {"Nov2", "Nové", {}},
        {"Rychlost1", "Rychlost", {}},
        {"Uebnicejazyka1", "Učebnice jazyka", {}},
        {"Sbrkapklad1", "Sbírka úloh", {}},
        {"Oprogramu1", "O programu", {}},
        {"Projekt1", "Projekt", {}},
        {"Mesto1", "Město", {}},
        {"Napoveda1", "Nápověda", {}},
    };
    for (const Polozka& p : tabulka) {
      const auto* a = Form1->findChild<QAction*>(QString::fromLatin1(p.jmeno));
      QVERIFY2(a, p.jmeno);
      QCOMPARE(a->text(), QString::fromUtf8(p.popis));
      QCOMPARE(a->shortcut(), p.zkratka);
    }
    const QStringList hlavni = [this] {
      QStringList h;
      for (QAction* a : Form1->menuBar()->actions()) h << a->objectName();
      return h;
    }();
    QCOMPARE(hlavni, QStringList({"Projekt1", "Mesto1", "Napoveda1", "Oprogramu1"}));
    QVERIFY(!Form1->Oprogramu1->menu());
  }

  // Defining TAM leaves a program, so Nový must ask. A "no" keeps the monitor unchanged, and a
  // "yes" clears it and returns the list to the four basic commands.
  void novyProjektSeNejdrivZepta() {
    prostredi_->Napis("POCHOP TAM");
    prostredi_->Napis("KROK");
    prostredi_->Napis("KONEC");
    const QString program = OvladaniForm->Memo_Monitor->toPlainText();
    QVERIFY(!program.isEmpty());

    prostredi_->odpovedAno = false;
    Form1->Novy->trigger();
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Varovani);
    QCOMPARE(OvladaniForm->Memo_Monitor->toPlainText(), program);

    prostredi_->odpovedAno = true;
    Form1->Novy->trigger();
    QCOMPARE(OvladaniForm->Memo_Monitor->toPlainText(), QString());
    QCOMPARE(SeznamForm->ListBox_Seznam->PocetRadku(), 4);
  }

  void klavesaVOknechBezTextuPosleNaPrikazovyRadek() {
    // Main window, city window, palette (keyboard mode off) and the
    // known-commands window itself: the key is dropped and Radek flashes.
    for (QWidget* okno : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(MestoForm),
                          static_cast<QWidget*>(UpravaMestaForm), static_cast<QWidget*>(SeznamForm)}) {
      // The flash timer and palette are reset before each window, so the checks see a flash
      // started by this key, not one left from the previous window.
      OvladaniForm->Timer1->stop();
      OvladaniForm->Radek->setPalette(QPalette());
      QTest::keyClick(okno, Qt::Key_K);
      QVERIFY2(OvladaniForm->RadekZvyraznen(), qPrintable(okno->objectName()));
      QVERIFY(OvladaniForm->Timer1->isActive());
      QVERIFY(OvladaniForm->Radek->text().isEmpty());
    }
  }

  // The tool windows live as long as the program: a close button that a
  // window manager draws anyway, or Alt+F4, must not lose them.
  void nastrojovaOknaNelzeZavrit() {
    for (QWidget* okno : {static_cast<QWidget*>(MestoForm), static_cast<QWidget*>(OvladaniForm),
                          static_cast<QWidget*>(SeznamForm), static_cast<QWidget*>(UpravaMestaForm)}) {
      // close() returns false when the close event is ignored, and the window must stay visible.
      QVERIFY2(!okno->close(), qPrintable(okno->objectName()));
      QVERIFY2(okno->isVisible(), qPrintable(okno->objectName()));
    }
  }

  // Minimizing and restoring happen asynchronously, so both states are waited for.
  void klavesaObnoviMinimalizovanouKonzoli() {
    OvladaniForm->showMinimized();
    QTRY_VERIFY(OvladaniForm->isMinimized());
    QTest::keyClick(Form1, Qt::Key_K);
    QTRY_VERIFY(!OvladaniForm->isMinimized());
    QVERIFY(OvladaniForm->isVisible());
  }

  // In these cases, "xcb" is returned only when the first two arguments are set and the third is
  // null or empty. An explicit choice, or a missing first or second argument, gives null.
  void volbaPlatformy() {
    QCOMPARE(QByteArray(VolbaPlatformy("wayland-0", ":0", nullptr)), QByteArray("xcb"));
    QCOMPARE(QByteArray(VolbaPlatformy("wayland-0", ":0", "")), QByteArray("xcb"));
    QVERIFY(!VolbaPlatformy("wayland-0", ":0", "wayland"));   // the user's choice stays
    QVERIFY(!VolbaPlatformy("wayland-0", nullptr, nullptr));  // no XWayland
    QVERIFY(!VolbaPlatformy(nullptr, ":0", nullptr));
  }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
