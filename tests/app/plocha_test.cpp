// The windows on a desktop: dialogs that a window manager's extra buttons
// cannot lose, the main window's restored bounds, centred message boxes and
// the keyboard going back where the pupil typed.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "app/shell/pohled_radku.h"
#include "zpravy.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/pozadi.h"
#include "prostredi.h"

using namespace vokin;
namespace zpravy = vokin::testy::zpravy;

class PlochaTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  // Close buttons a window manager draws anyway do no harm.
  void zavreniOtazkyJeNe() {
    prostredi_->Hostitel().odpovedZpravy = nullptr;
    AzBudeOtevreno([](QWidget* okno) { okno->close(); });
    QCOMPARE(prostredi_->Hostitel().Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8("Pokračovat?")),
             Odpoved::Ne);
  }

  void zavreniPoctuBereZobrazenouVolbu() {
    prostredi_->Hostitel().odpovedPoctu = nullptr;
    prostredi_->Napis("POCHOP TAM");
    AzBudeOtevreno([this](QWidget* okno) {
      PocetOpakovaniForm->ScrollBar1->setValue(7);
      okno->close();
    });
    prostredi_->Napis("OPAKUJ");
    QVERIFY(OvladaniForm->Memo_Monitor->toPlainText().contains("OPAKUJ 7"));
  }

  void minimalizovanyModalniDialogSeVrati() {
    prostredi_->Hostitel().odpovedPoctu = nullptr;
    prostredi_->Napis("POCHOP TAM");
    bool vraceno = false;
    AzBudeOtevreno([&](QWidget* okno) {
      okno->showMinimized();
      QVERIFY(okno->isMinimized());
      // The pupil clicks into the main window, which the dialog blocks.
      QTest::mouseClick(Form1->Image1, Qt::LeftButton);
      vraceno = !okno->isMinimized() && okno->isVisible();
      PocetOpakovaniForm->BitBtn1->click();
    });
    prostredi_->Napis("OPAKUJ");
    QVERIFY(vraceno);
  }

  void minimalizovaneMestoAPaletaSeVrati() {
    MestoForm->showMinimized();
    UpravaMestaForm->showMinimized();
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_Left);
    QVERIFY(!MestoForm->isMinimized());
    QVERIFY(!UpravaMestaForm->isMinimized());
    QVERIFY(MestoForm->isVisible() && UpravaMestaForm->isVisible());
  }

  // Dialogs are transient for the main window; the tool windows belong to
  // the application's group, so a window manager keeps them above the main
  // window (not above other programs) yet minimises each alone. The table of
  // windows says so for every window of the start.
  void oknaPatriKHlavnimuNeboSkupine() {
    const auto popisy = prostredi_->Okna().Popisy();
    QCOMPARE(popisy.size(), size_t(8));
    for (QWidget* okno : {static_cast<QWidget*>(RychlostVokinaForm), static_cast<QWidget*>(UlozeniForm),
                          static_cast<QWidget*>(UrceniPodminkyForm), static_cast<QWidget*>(PocetOpakovaniForm)}) {
      QVERIFY2(okno->windowHandle()->transientParent() == Form1->windowHandle(), qPrintable(okno->objectName()));
    }
    for (QWidget* okno : {static_cast<QWidget*>(MestoForm), static_cast<QWidget*>(UpravaMestaForm),
                          static_cast<QWidget*>(OvladaniForm), static_cast<QWidget*>(SeznamForm)}) {
      QVERIFY2(!okno->windowHandle()->transientParent(), qPrintable(okno->objectName()));
    }
    for (const PopisOkna& popis : popisy) {
      QVERIFY2(!(popis.okno->windowFlags() & Qt::WindowStaysOnTopHint), qPrintable(popis.okno->objectName()));
    }
  }

  // Minimising the main window takes the tool windows along; restoring it
  // brings them back.
  void nastrojovaOknaSHlavnim() {
    Form1->showMinimized();
    QTRY_VERIFY(OvladaniForm->isMinimized() && MestoForm->isMinimized() && SeznamForm->isMinimized());
    Form1->showMaximized();
    QTRY_VERIFY(!OvladaniForm->isMinimized() && !MestoForm->isMinimized() && !SeznamForm->isMinimized() &&
                !UpravaMestaForm->isMinimized());
  }

  // Every way a modal ends, and every change of where the pupil works: the
  // keyboard ends on the command line, or in the palette in keyboard mode.
  void klavesnicePoKazdemModalnim_data() {
    QTest::addColumn<QString>("cesta");
    QTest::addColumn<bool>("paleta");
    QTest::newRow("message box") << "box" << false;
    QTest::newRow("message box, keyboard mode") << "box" << true;
    QTest::newRow("two boxes in a row, keyboard mode") << "dva boxy" << true;
    QTest::newRow("question closed with Esc") << "otazka" << false;
    QTest::newRow("count dialog") << "pocet" << false;
    QTest::newRow("condition dialog") << "podminka" << false;
    QTest::newRow("file dialog, Storno") << "soubor" << false;
    QTest::newRow("speed dialog from the menu") << "rychlost" << false;
    QTest::newRow("speed dialog, keyboard mode") << "rychlost" << true;
    QTest::newRow("menu closed with Esc") << "menu" << false;
    QTest::newRow("menu closed with Esc, keyboard mode") << "menu" << true;
    QTest::newRow("end of a run") << "beh" << false;
    QTest::newRow("keyboard mode on") << "rezim" << true;
  }

  void klavesnicePoKazdemModalnim() {
    QFETCH(QString, cesta);
    QFETCH(bool, paleta);
    prostredi_->Hostitel().odpovedZpravy = nullptr;
    prostredi_->Hostitel().odpovedPoctu = nullptr;
    prostredi_->Hostitel().odpovedPodminky = nullptr;
    if (paleta && cesta != "rezim") {
      UpravaMestaForm->SBKlavesnice->click();
      QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(UpravaMestaForm));
    }
    // Closes each modal as it opens: Esc, or the dialog's own button.
    int zavreno = 0;
    std::function<void()> zavirej = [&] {
      AzBudeOtevreno([&](QWidget* okno) {
        ++zavreno;
        if (auto* dialog = qobject_cast<TUlozeniForm*>(okno)) {
          dialog->Btn_Storno->click();
        } else {
          QTest::keyClick(okno->focusWidget() ? okno->focusWidget() : okno, Qt::Key_Escape);
        }
        if (cesta == "dva boxy" && zavreno == 1) zavirej();
      });
    };
    if (cesta == "box") {
      zavirej();
      prostredi_->Hostitel().Zprava(DruhZpravy::Chyba, Tlacitka::Ok, ZUtf8("pole je plné"));
    } else if (cesta == "dva boxy") {
      zavirej();
      QTimer::singleShot(
          0, [this] { prostredi_->Hostitel().Zprava(DruhZpravy::Chyba, Tlacitka::Ok, ZUtf8("pole je plné")); });
      prostredi_->Hostitel().Zprava(DruhZpravy::Chyba, Tlacitka::Ok, ZUtf8("pole je plné"));
      QTRY_COMPARE(zavreno, 2);
    } else if (cesta == "otazka") {
      zavirej();
      prostredi_->Hostitel().Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8("Pokračovat?"));
    } else if (cesta == "pocet" || cesta == "podminka") {
      prostredi_->Napis("POCHOP TAM");
      zavirej();
      prostredi_->Napis(cesta == "pocet" ? "OPAKUJ" : "DOKUD");
    } else if (cesta == "soubor") {
      zavirej();
      Form1->Uloit1->trigger();
    } else if (cesta == "rychlost") {
      zavirej();
      Form1->Rychlost1->trigger();
    } else if (cesta == "menu") {
      QMenu* menu = Form1->Mesto1->menu();
      menu->popup(QPoint(10, 10));
      QTRY_VERIFY(menu->isVisible());
      QTest::keyClick(menu, Qt::Key_Escape);
      QTRY_VERIFY(!menu->isVisible());
    } else if (cesta == "beh") {
      prostredi_->Napis("KROK");
    } else if (cesta == "rezim") {
      OvladaniForm->activateWindow();
      UpravaMestaForm->SBKlavesnice->click();
    }
    QWidget* cil = paleta ? static_cast<QWidget*>(UpravaMestaForm) : static_cast<QWidget*>(OvladaniForm);
    QTRY_COMPARE(QApplication::activeWindow(), cil);
    QVERIFY(!QApplication::activeModalWidget());
    if (!paleta) QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(OvladaniForm->Radek));
    // Nothing pulls it elsewhere afterwards.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), cil);
    if (paleta) {
      // An arrow moves the robot.
      const int x = prostredi_->Jadro().Mesto().X();
      QTest::keyClick(UpravaMestaForm, Qt::Key_Right);
      QTRY_COMPARE(int{prostredi_->Jadro().Mesto().X()}, x + 1);
    }
  }

  // Right after a box closed the window manager may activate the main
  // window: a key typed then still reaches the command line.
  void klavesaPoZavreniBoxuNaHlavnimOkne() {
    prostredi_->Hostitel().odpovedZpravy = nullptr;
    AzBudeOtevreno([](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Escape); });
    prostredi_->Hostitel().Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8("Pokračovat?"));
    testy::Pis(Form1, "K");
    QCOMPARE(OvladaniForm->Radek->text(), QStringLiteral("K"));
    QVERIFY(!OvladaniForm->RadekZvyraznen());
  }

  // Every question discards or overwrites work: Enter answers No.
  void enterNaOtazceJeNe() {
    prostredi_->Hostitel().odpovedZpravy = nullptr;
    QString vychozi;
    AzBudeOtevreno([&](QWidget* okno) {
      auto* box = static_cast<QMessageBox*>(okno);
      vychozi = box->defaultButton() ? box->defaultButton()->text() : QString();
      QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(prostredi_->Hostitel().Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8(zpravy::Ztrata)),
             Odpoved::Ne);
    QCOMPARE(vychozi, QStringLiteral("Ne"));
  }

  // Projekt > Nový asks only when something would be lost.
  void novyProjektSeptaJenSNeulozenym() {
    Form1->Novy->trigger();
    QVERIFY(prostredi_->zpravy.empty());
    prostredi_->Napis("KROK");
    prostredi_->odpovedAno = false;
    Form1->Novy->trigger();
    QCOMPARE(prostredi_->zpravy.size(), size_t(1));
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Varovani);
  }

  // The palette's hints show while the pupil works in another window.
  void napovedaPaletyVzdy() { QVERIFY(UpravaMestaForm->testAttribute(Qt::WA_AlwaysShowToolTips)); }

  // Keyboard mode is plain to see: down looks unlike up, and unlike down
  // while another window has the keyboard.
  void rezimKlavesniceJeVidet() {
    auto vzhled = [this] { return UpravaMestaForm->SBKlavesnice->grab().toImage(); };
    auto jas = [](const QImage& obraz) {
      qint64 soucet = 0;
      for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) soucet += qGray(obraz.pixel(x, y));
      return soucet / (obraz.width() * obraz.height());
    };
    const qint64 nahore = jas(vzhled());
    UpravaMestaForm->SBKlavesnice->click();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(UpravaMestaForm));
    const QImage drzi = vzhled();
    OvladaniForm->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(OvladaniForm));
    const QImage nedrzi = vzhled();
    // Pressed is dark; the letters tell whether the arrows go to the city.
    QVERIFY2(nahore - jas(drzi) > 80, qPrintable(QStringLiteral("%1 %2").arg(nahore).arg(jas(drzi))));
    QVERIFY(drzi != nedrzi);
  }

  // The bounds Qt keeps for the maximised window are the ones it is
  // restored to (the desktop test restores it under a window manager).
  void obnoveneHlavniOkno() {
    const QRect obrazovka = Form1->screen()->availableGeometry();
    QVERIFY(Form1->isMaximized());
    QCOMPARE(Form1->normalGeometry(),
             ObnoveneMisto(obrazovka, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)));
  }

  void obnoveneMistoNaObrazovce_data() {
    QTest::addColumn<QRect>("obrazovka");
    QTest::addColumn<QRect>("misto");
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << QRect(709, 243, 433, 260);
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(367, 243, 433, 260);
    QTest::newRow("640x200: shrunk below the title") << QRect(0, 0, 640, 200) << QRect(207, 30, 433, 170);
    QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QRect(1280 + 591, 243, 433, 260);
  }

  void obnoveneMistoNaObrazovce() {
    QFETCH(QRect, obrazovka);
    QTEST(ObnoveneMisto(obrazovka, 30), "misto");
  }

  void zpravaUprostredObrazovky() {
    prostredi_->Hostitel().odpovedZpravy = nullptr;
    // The pupil worked in the palette last.
    UpravaMestaForm->activateWindow();
    QPoint stred;
    AzBudeOtevreno([&](QWidget* okno) {
      QTest::qWait(50);
      stred = okno->frameGeometry().center();
      static_cast<QMessageBox*>(okno)->buttons().first()->click();
    });
    prostredi_->Hostitel().Zprava(DruhZpravy::Informace, Tlacitka::Ok, ZUtf8("Zpráva"));
    const QPoint obrazovka = Form1->screen()->geometry().center();
    QVERIFY2((stred - obrazovka).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(stred.x()).arg(stred.y())));
  }

  void klavesnicePoPrikazuMenu_data() {
    QTest::addColumn<QString>("prikaz");
    QTest::newRow("Město > Nové") << "Nov2";
    QTest::newRow("Město > Rychlost") << "Rychlost1";
  }

  void klavesnicePoPrikazuMenu() {
    QFETCH(QString, prikaz);
    OvladaniForm->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(OvladaniForm->Radek));
    // The pupil opens the menu: the main window becomes active.
    Form1->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
    if (prikaz == "Rychlost1") AzBudeOtevreno([](QWidget* okno) { okno->close(); });
    Form1->findChild<QAction*>(prikaz)->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(OvladaniForm));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(OvladaniForm->Radek));
    // A typed letter goes to the command line, not to the backdrop's flash.
    testy::Pis(QApplication::focusWidget(), "K");
    QCOMPARE(OvladaniForm->Radek->text(), QStringLiteral("K"));
    QVERIFY(!OvladaniForm->RadekZvyraznen());
  }

  void klavesnicePoPrikazuMenuDoPalety() {
    UpravaMestaForm->SBKlavesnice->setChecked(true);
    UpravaMestaForm->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(UpravaMestaForm));
    Form1->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
    Form1->Nov2->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(UpravaMestaForm));
  }
};

QTEST_MAIN(PlochaTest)
#include "plocha_test.moc"
