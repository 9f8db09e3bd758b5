// The windows on a desktop: dialogs that a window manager's extra buttons
// cannot lose, the main window's restored bounds, centred message boxes and
// the keyboard going back where the pupil typed.
#include <QAction>
#include <QApplication>
#include <QListWidget>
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

#include "app/shell/pohled_radku.h"
#include "app/shell/pozadi.h"
#include "prostredi.h"

using namespace vokin;

class PlochaTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  // Close buttons a window manager draws anyway do no harm.
  void zavreniOtazkyJeNe() {
    prostredi_->Hostitel().odpovedZpravy = nullptr;
    testy::AzBudeOtevreno([](QWidget* okno) { okno->close(); });
    QCOMPARE(prostredi_->Hostitel().Zprava(DruhZpravy::Varovani, Tlacitka::AnoNe, ZUtf8("Pokračovat?")),
             Odpoved::Ne);
  }

  void zavreniPoctuBereZobrazenouVolbu() {
    prostredi_->Hostitel().odpovedPoctu = nullptr;
    prostredi_->Napis("POCHOP TAM");
    testy::AzBudeOtevreno([this](QWidget* okno) {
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
    testy::AzBudeOtevreno([&](QWidget* okno) {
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

  // Transient for the main window: the window manager keeps them above it
  // (not above other programs) and minimises them with it.
  void nastrojovaOknaPatriKHlavnimu() {
    const QList<QWidget*> okna{MestoForm, UpravaMestaForm, OvladaniForm, SeznamForm, RychlostVokinaForm,
                               UlozeniForm, UrceniPodminkyForm, PocetOpakovaniForm};
    for (QWidget* okno : okna) {
      QVERIFY2(okno->windowHandle() && okno->windowHandle()->transientParent() == Form1->windowHandle(),
               qPrintable(okno->objectName()));
      QVERIFY2(!(okno->windowFlags() & Qt::WindowStaysOnTopHint), qPrintable(okno->objectName()));
    }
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
    testy::AzBudeOtevreno([&](QWidget* okno) {
      QTest::qWait(50);
      stred = okno->frameGeometry().center();
      static_cast<QMessageBox*>(okno)->buttons().first()->click();
    });
    prostredi_->Hostitel().Zprava(DruhZpravy::Informace, Tlacitka::Ok, ZUtf8("Zpráva"));
    const QPoint obrazovka = Form1->screen()->geometry().center();
    QVERIFY2((stred - obrazovka).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(stred.x()).arg(stred.y())));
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
    if (prikaz == "Rychlost1") testy::AzBudeOtevreno([](QWidget* okno) { okno->close(); });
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
