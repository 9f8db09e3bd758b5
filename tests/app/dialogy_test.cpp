// The real modal windows, answered by a timer: the message box's Czech
// buttons and icons, and the two dialogs that complete a bare keyword.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/city/rychl.h"
#include "zpravy.h"
#include "app/language/opakov.h"
#include "app/shell/hlaform.h"
#include "app/language/podminky.h"
#include "app/shell/zprava.h"
#include "prostredi.h"

using namespace vokin;
namespace zpravy = vokin::testy::zpravy;

// Each test registers its answer with AzBudeOtevreno before the call that opens the modal window,
// because that call blocks until the callback closes the window; tests that want the real window
// first clear the host's canned answer (odpovedZpravy, odpovedPoctu, odpovedPodminky set to
// nullptr).
class DialogyTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  // A watch for a modal that never opened ends with its test function's
  // application; it used to live on and answer a dialog of a later test.
  void hlidaniOknaKonciSTestem() {
    bool odpovezeno = false;
    // The watch is armed, but no modal is ever opened for it to answer.
    QPointer<QTimer> hodiny = AzBudeOtevreno([&odpovezeno](QWidget*) { odpovezeno = true; });
    QVERIFY(hodiny && hodiny->isActive());
    Skonci();
    // Skonci ends the test's application, and the watch's timer must be deleted with it: the
    // QPointer turns null.
    QVERIFY(hodiny.isNull());
    Zacni();
    // A fresh application started by Zacni must not be answered by the old watch.
    QVERIFY(!odpovezeno);
  }

  // One row per message kind: its icon, its buttons' labels sorted alphabetically, the label to
  // press and the answer that press must give.
  void zpravaSeCeskymiTlacitky_data() {
    QTest::addColumn<int>("druh");
    QTest::addColumn<int>("tlacitka");
    QTest::addColumn<int>("ikona");
    QTest::addColumn<QStringList>("popisky");
    QTest::addColumn<QString>("stisknout");
    QTest::addColumn<int>("odpoved");
    QTest::newRow("error") << int(DruhZpravy::Chyba) << int(Tlacitka::Ok) << int(QMessageBox::Critical)
                           << QStringList{"OK"} << "OK" << int(Odpoved::Ok);
    QTest::newRow("warning, no") << int(DruhZpravy::Varovani) << int(Tlacitka::AnoNe) << int(QMessageBox::Warning)
                                 << QStringList{"Ano", "Ne"} << "Ne" << int(Odpoved::Ne);
    QTest::newRow("confirmation, yes") << int(DruhZpravy::Potvrzeni) << int(Tlacitka::AnoNe)
                                       << int(QMessageBox::Question) << QStringList{"Ano", "Ne"} << "Ano"
                                       << int(Odpoved::Ano);
    QTest::newRow("information") << int(DruhZpravy::Informace) << int(Tlacitka::Ok)
                                 << int(QMessageBox::Information) << QStringList{"OK"} << "OK" << int(Odpoved::Ok);
  }

  void zpravaSeCeskymiTlacitky() {
    QFETCH(int, druh);
    QFETCH(int, tlacitka);
    QFETCH(QString, stisknout);
    QFETCH(int, odpoved);
    // Starts at -1 so a callback that never sees a QMessageBox fails the icon check instead of
    // matching by chance.
    int ikona = -1;
    QStringList popisky;
    QString titulek, text;
    AzBudeOtevreno([&](QWidget* okno) {
      auto* box = qobject_cast<QMessageBox*>(okno);
      if (!box) return;
      ikona = box->icon();
      titulek = box->windowTitle();
      text = box->text();
      // Every label is collected and the one named by the row is clicked; the order of the buttons
      // is not checked, which is why popisky is sorted before comparing.
      for (QAbstractButton* b : box->buttons()) {
        popisky << b->text();
        if (b->text() == stisknout) b->click();
      }
    });
    // Blocks until the callback clicks a button; with a null parent the box still opens.
    const Odpoved dana =
        UkazZpravu(nullptr, DruhZpravy(druh), Tlacitka(tlacitka), QString::fromStdString(zpravy::NeznamyPrikaz));
    QTEST(ikona, "ikona");
    popisky.sort();
    QTEST(popisky, "popisky");
    // The title is the same for every kind of message.
    QCOMPARE(titulek, QStringLiteral("Vokin 98"));
    QCOMPARE(text, QString::fromStdString(zpravy::NeznamyPrikaz));
    QCOMPARE(int(dana), odpoved);
  }

  // After a message box the pupil types on in the command line.
  void poZpraveSePiseDalNaRadek() {
    prostredi_->Hostitel().odpovedZpravy = nullptr;
    OvladaniForm->activateWindow();
    OvladaniForm->Radek->setFocus();
    // Focus changes arrive through the event loop, so the QTRY_ form waits for them.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(OvladaniForm->Radek));
    AzBudeOtevreno([this](QWidget* okno) {
      // As a window manager may do: the main window becomes active meanwhile.
      Form1->activateWindow();
      if (auto* box = qobject_cast<QMessageBox*>(okno)) box->buttons().first()->click();
    });
    // Typing this line raises the message box the callback answers; afterwards focus must come
    // back to the command line even though the main window was activated meanwhile.
    prostredi_->Napis("NECO");
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(OvladaniForm->Radek));
    // The confirmed line is emptied once it is processed.
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
  }

  void pocetOpakovaniZPosuvniku() {
    prostredi_->Hostitel().odpovedPoctu = nullptr;
    // The label as it stands before any change, with its leading space.
    QCOMPARE(PocetOpakovaniForm->Label1->text(), QStringLiteral(" OPAKUJ 1x"));
    QString popisek;
    AzBudeOtevreno([&](QWidget*) {
      PocetOpakovaniForm->ScrollBar1->setValue(9);
      popisek = PocetOpakovaniForm->Label1->text();
      QTest::keyClick(PocetOpakovaniForm->ScrollBar1, Qt::Key_Return);
    });
    // The dialog opens inside this call; the callback has set 9 and pressed Return.
    QCOMPARE(prostredi_->Hostitel().PocetOpakovani(), 9);
    QCOMPARE(popisek, QStringLiteral("OPAKUJ 9x"));
    // Esc keeps the choice, as Enter does.
    AzBudeOtevreno([&](QWidget*) { QTest::keyClick(PocetOpakovaniForm->ScrollBar1, Qt::Key_Escape); });
    QCOMPARE(prostredi_->Hostitel().PocetOpakovani(), 9);
  }

  // Both scroll bars are horizontal: the keys move them the way they point.
  void posuvnikyJakoVodorovne_data() {
    QTest::addColumn<bool>("rychlost");  // the speed dialog, else the count dialog
    QTest::addColumn<int>("klavesa");
    // Together the rows give the steps: the count bar moves 1 per arrow and 3 per page within
    // 1..99, the speed bar 1 per arrow and 5 per page.
    QTest::addColumn<int>("ocekavano");  // from 50
    QTest::newRow("count: Left lowers") << false << int(Qt::Key_Left) << 49;
    QTest::newRow("count: Right raises") << false << int(Qt::Key_Right) << 51;
    QTest::newRow("count: PgUp lowers") << false << int(Qt::Key_PageUp) << 47;
    QTest::newRow("count: PgDn raises") << false << int(Qt::Key_PageDown) << 53;
    QTest::newRow("count: Home") << false << int(Qt::Key_Home) << 1;
    QTest::newRow("count: End") << false << int(Qt::Key_End) << 99;
    QTest::newRow("speed: Left lowers") << true << int(Qt::Key_Left) << 49;
    QTest::newRow("speed: Right raises") << true << int(Qt::Key_Right) << 51;
    QTest::newRow("speed: PgUp lowers") << true << int(Qt::Key_PageUp) << 45;
    QTest::newRow("speed: PgDn raises") << true << int(Qt::Key_PageDown) << 55;
  }

  void posuvnikyJakoVodorovne() {
    QFETCH(bool, rychlost);
    QFETCH(int, klavesa);
    QScrollBar* lista = rychlost ? RychlostVokinaForm->ScrollBar1 : PocetOpakovaniForm->ScrollBar1;
    // Each row starts from 50, so the expected value shows a single key's step.
    lista->setValue(50);
    QTest::keyClick(lista, Qt::Key(klavesa));
    QTEST(lista->value(), "ocekavano");
  }

  void rychlostSeDosahneTabulatorem() {
    AzBudeOtevreno([this](QWidget* okno) {
      QCOMPARE(okno, static_cast<QWidget*>(RychlostVokinaForm));
      RychlostVokinaForm->BitBtn1->setFocus();
      // Tab from the button must reach the scroll bar, so the speed can be changed without the
      // mouse.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(RychlostVokinaForm->ScrollBar1));
      // One PgUp lowers the speed by 5, so the 95 checked below is reached from 100.
      QTest::keyClick(RychlostVokinaForm->ScrollBar1, Qt::Key_PageUp);
      RychlostVokinaForm->BitBtn1->click();
    });
    // The menu action opens the speed dialog, which the callback above answers.
    Form1->Rychlost1->trigger();
    QCOMPARE(prostredi_->Jadro().Ridici().Rychlost, 95);
  }

  void podminkaZeSeznamu() {
    prostredi_->Hostitel().odpovedPodminky = nullptr;
    QString popisek;
    AzBudeOtevreno([&](QWidget*) {
      popisek = UrceniPodminkyForm->Label_PrvniSlovo->text();
      // Return accepts the list's current item, which without a choice is expected to be JE ZED.
      QTest::keyClick(UrceniPodminkyForm->ListBox1, Qt::Key_Return);
    });
    QCOMPARE(prostredi_->Hostitel().UrceniPodminky("DOKUD:"), Text("JE ZED"));
    QCOMPARE(popisek, QStringLiteral("DOKUD:"));

    AzBudeOtevreno([&](QWidget*) {
      popisek = UrceniPodminkyForm->Label_PrvniSlovo->text();
      QListWidget* seznam = UrceniPodminkyForm->ListBox1;
      QListWidgetItem* polozka = seznam->findItems("NENI ZNACKA", Qt::MatchExactly).value(0);
      seznam->setCurrentItem(polozka);
      // A double-click both chooses and accepts; the chosen item stays current after the dialog
      // closes.
      emit seznam->itemDoubleClicked(polozka);
    });
    QCOMPARE(prostredi_->Hostitel().UrceniPodminky("KDYZ:"), Text("NENI ZNACKA"));
    QCOMPARE(popisek, QStringLiteral("KDYZ:"));
    QCOMPARE(UrceniPodminkyForm->ListBox1->currentItem()->text(), QStringLiteral("NENI ZNACKA"));
  }

  void ucenimSDialogem() {
    // A bare OPAKUJ while teaching asks the real dialog for the count.
    prostredi_->Hostitel().odpovedPoctu = nullptr;
    // Starts teaching a definition, so the bare OPAKUJ below needs its count from the dialog.
    prostredi_->Napis("POCHOP TRIKRAT");
    AzBudeOtevreno([&](QWidget*) {
      PocetOpakovaniForm->ScrollBar1->setValue(3);
      PocetOpakovaniForm->BitBtn1->click();
    });
    prostredi_->Napis("OPAKUJ");
    bool nalezeno = false;
    // Any memory line may hold the completed command; only that some line contains OPAKUJ 3 is
    // checked.
    for (const Text& r : prostredi_->Jadro().Pamet().Radky()) nalezeno |= r.find("OPAKUJ 3") != Text::npos;
    QVERIFY(nalezeno);
  }
};

QTEST_MAIN(DialogyTest)
#include "dialogy_test.moc"
