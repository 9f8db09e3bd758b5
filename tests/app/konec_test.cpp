// Ending the application: Projekt > Konec and the main window's close button
// end it, idle or during a run; nothing else closes the tool windows.
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "prostredi.h"

using namespace vokin;

class KonecTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  void konecUkonciAplikaci_data() {
    QTest::addColumn<bool>("menu");
    QTest::newRow("Projekt > Konec") << true;
    QTest::newRow("close button of the main window") << false;
  }

  void konecUkonciAplikaci() {
    QFETCH(bool, menu);
    QVERIFY(testy::AplikaceSkonci([&] {
      if (menu) {
        Form1->Konec1->trigger();
      } else {
        Form1->close();
      }
    }));
    for (QWidget* okno : QApplication::topLevelWidgets()) {
      QVERIFY2(!okno->isVisible(), qPrintable(okno->objectName()));
    }
  }

  void zavreniBehemBehuNejdrivZastavi() {
    // The run lives inside the event loop: closing the main window stops it
    // after the current step, and the application ends once the run has
    // returned.
    NaucDaleko();
    RychlostVokinaForm->ScrollBar1->setValue(99);
    int prodlev = 0;
    prostredi_->Hostitel().priProdleve = [&] {
      if (++prodlev == 2) Form1->close();
    };
    QVERIFY(testy::AplikaceSkonci([&] { prostredi_->Napis("DALEKO"); }));
    QCOMPARE(prodlev, 2);
    QCOMPARE(prostredi_->Jadro().Mesto().X(), int16_t{3});
    QVERIFY(!Form1->isVisible());
    // The learned command was never saved: the pupil was asked first.
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Varovani);
  }

  // No to the question: the run goes on to its end and the application stays.
  void zavreniBehemBehuANe() {
    NaucDaleko();
    RychlostVokinaForm->ScrollBar1->setValue(99);
    prostredi_->odpovedAno = false;
    int prodlev = 0;
    prostredi_->Hostitel().priProdleve = [&] {
      if (++prodlev == 2) Form1->close();
    };
    QVERIFY(!testy::AplikaceSkonci([&] { prostredi_->Napis("DALEKO"); }, 1000));
    QCOMPARE(prodlev, 8);
    QCOMPARE(prostredi_->Jadro().Mesto().X(), int16_t{9});
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Varovani);
    QVERIFY(Form1->isVisible());
    QVERIFY(OvladaniForm->Radek->isEnabled());

    // And the next close asks again.
    prostredi_->odpovedAno = true;
    QVERIFY(testy::AplikaceSkonci([&] { Form1->close(); }));
    QCOMPARE(prostredi_->zpravy.size(), size_t{2});
  }

  void zavreniBehemPauzyUkonciTaky() {
    NaucDaleko();
    prostredi_->Hostitel().priProdleve = [&] {
      if (!UpravaMestaForm->RSb3->isChecked()) {
        UpravaMestaForm->RSb3->setChecked(true);
        QTimer::singleShot(50, Form1, [this] { Form1->close(); });
      }
    };
    QVERIFY(testy::AplikaceSkonci([&] { prostredi_->Napis("DALEKO"); }));
    QCOMPARE(prostredi_->Jadro().Mesto().X(), int16_t{2});
  }

  // Outside the ending the tool windows refuse to close (a window manager
  // may draw a close button they never asked for).
  void nastrojovaOknaZustavaji() {
    for (QWidget* okno : std::initializer_list<QWidget*>{MestoForm, UpravaMestaForm, OvladaniForm, SeznamForm}) {
      QVERIFY2(!okno->close(), qPrintable(okno->objectName()));
      QVERIFY(okno->isVisible());
    }
  }

 private:
  // Eight steps east, unsaved: closing asks first.
  void NaucDaleko() {
    for (const char* r : {"POCHOP DALEKO", "OPAKUJ 8", "KROK", "KONEC", "KONEC"}) prostredi_->Napis(r);
  }
};

QTEST_MAIN(KonecTest)
#include "konec_test.moc"
