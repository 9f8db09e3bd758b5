// The palette "Úprava města" and the Město menu's city commands, pressed as
// the pupil presses them: the real buttons, keys and shortcuts.
#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/city/medit.h"
#include "zpravy.h"
#include "app/city/mestoform.h"
#include "app/city/obraz_mesta.h"
#include "app/city/rychl.h"
#include "city/kresleni.h"
#include "cp1250.h"
#include "falesny_hostitel.h"
#include "files/mesto_soubor.h"
#include "mesto_z_radku.h"
#include "prostredi.h"

using namespace vokin;
namespace zpravy = vokin::testy::zpravy;

namespace {

// The start-up's 10 x 10 city with the robot in the middle, looking east.
Mesto Stred() {
  // Rows are read top to bottom and columns left to right, counted from 1: the '>' in the fifth
  // column of the fifth row is the robot at X 5, Y 5, which the key tests below move to 4,5 or
  // 6,5.
  return testy::MestoZRadku({
      "..........",
      "..........",
      "..........",
      "..........",
      "....>.....",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
  });
}

// A key as the keyboard sends it when held: the first press, auto-repeated
// release and press pairs, and the real release at the end.
// A held key as the window system repeats it: a release and a press at the
// same moment for every repeat. With priznak the repeats are marked as such;
// without, only their times tell (as under X11, where the mark often misses).
void DrzKlavesu(QWidget* kam, Qt::Key klavesa, const QString& text, Qt::KeyboardModifiers mod, int opakovani,
                bool priznak = true) {
  // Static, so the clock keeps rising across calls and test rows; each held key starts later than
  // every event sent before it.
  static unsigned long cas = 1000;
  // The repeat mark is set only on the pairs inside the hold, and only when priznak asks for it;
  // otherwise the events differ only in their timestamps.
  auto posli = [&](QEvent::Type typ, bool opakovana) {
    QKeyEvent udalost(typ, klavesa, mod, text, priznak && opakovana);
    // Only the unmarked variant sets the time by hand, since there the times are the only thing
    // that tells a repeat from a real release.
    if (!priznak) udalost.setTimestamp(cas);
    QApplication::sendEvent(kam, &udalost);
  };
  posli(QEvent::KeyPress, false);
  // With opakovani 2 and cas at 1000: press at 1000, release and press at 1033, release and press
  // at 1066, final release at 1099. Each repeat's release and press share one time.
  for (int i = 0; i < opakovani; ++i) {
    cas += 33;
    posli(QEvent::KeyRelease, true);
    posli(QEvent::KeyPress, true);
  }
  cas += 33;
  posli(QEvent::KeyRelease, false);
  // A full second after the last release, so the next held key cannot be taken for a repeat of
  // this one.
  cas += 1000;
}

}  // namespace

class PaletaTest : public testy::OknaTest {
  Q_OBJECT

 private:
  // M() is a reference to the core's live city; tests copy it (const Mesto pred = M()) to keep a
  // state to compare against.
  Vokin& Jadro() { return prostredi_->Jadro(); }
  const Mesto& M() { return prostredi_->Jadro().Mesto(); }
  // The city drawn as rows becomes the core's, as a load makes it.
  void Postav(const Mesto& mesto) { QVERIFY(Jadro().PrevezmiMesto(mesto)); }
  // The visibility check makes a test fail when a button is hidden in the current mode, instead of
  // pressing something the pupil could not reach.
  void Klikni(QToolButton* tlacitko) {
    QVERIFY(tlacitko->isVisible());
    QTest::mouseClick(tlacitko, Qt::LeftButton);
  }
  // Only the texts of the recorded messages, in order, so a whole list can be compared in one
  // QCOMPARE.
  std::vector<std::string> Texty() const {
    std::vector<std::string> t;
    for (const auto& z : prostredi_->zpravy) t.push_back(z.text);
    return t;
  }
  // The button toggles keyboard mode, and the check demands it ends on; calling this while the
  // mode is already on would fail, which is why drzenaCisliceJednou checks first.
  void ZapniKlavesnici() {
    Klikni(UpravaMestaForm->SBKlavesnice);
    QVERIFY(UpravaMestaForm->SBKlavesnice->isChecked());
  }
  // Typed as the pupil types a procedure; the check that the core no longer learns catches a body
  // that left the learning open.
  void Naucit(const QString& jmeno, const QStringList& telo) {
    prostredi_->Napis("POCHOP " + jmeno);
    for (const QString& r : telo) prostredi_->Napis(r);
    prostredi_->Napis("KONEC");
    QVERIFY(!Jadro().Uci());
  }

 private slots:
  // The wiring, control by control: each button and each key of keyboard
  // mode hands its edit to the core (the same edit made through the core's
  // own entry in a Vokin without windows gives the same city and the same
  // boxes), and the city window's caption follows what the core says of the
  // new robot's field. What each edit does is the core's, tested there.
  void ovladaniVolaJadro_data() {
    QTest::addColumn<QString>("tlacitko");  // a button's name, or empty for a key
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<QString>("text");
    // The edit is kept as an int and cast back to UpravaPalety in the test.
    QTest::addColumn<int>("uprava");
    // The number of marks for Znacky, a direction for Posun, otherwise 0.
    QTest::addColumn<int>("kolik");
    QTest::addColumn<QString>("titulek");
    const auto u = [](UpravaPalety co) { return static_cast<int>(co); };
    // The robot's field starts with three marks (title "Město - 3"); one mark more gives four.
    QTest::newRow("Sb1 a mark") << "Sb1" << 0 << "" << u(UpravaPalety::PolozZnacku) << 0 << "Město - 4";
    QTest::newRow("Sb3 a mark off") << "Sb3" << 0 << "" << u(UpravaPalety::ZvedniZnacku) << 0 << "Město - 2";
    QTest::newRow("Sb4 nine marks") << "Sb4" << 0 << "" << u(UpravaPalety::DevetZnacek) << 0 << "Město - 9";
    QTest::newRow("Sb8 a wall") << "Sb8" << 0 << "" << u(UpravaPalety::PrepniZed) << 0 << "Město - z";
    // East moves the robot onto the wall's field, so the caption shows that field's code.
    QTest::newRow("Sb7 east") << "Sb7" << 0 << "" << u(UpravaPalety::Posun) << int{Vychod} << "Město - z";
    QTest::newRow("Sb2 north") << "Sb2" << 0 << "" << u(UpravaPalety::Posun) << int{Sever} << "Město - 1";
    QTest::newRow("Sb5 west") << "Sb5" << 0 << "" << u(UpravaPalety::Posun) << int{Zapad} << "Město";
    QTest::newRow("Sb6 south") << "Sb6" << 0 << "" << u(UpravaPalety::Posun) << int{Jih} << "Město - 9";
    QTest::newRow("key 5") << "" << int{Qt::Key_5} << "5" << u(UpravaPalety::Znacky) << 5 << "Město - 8";
    // Key 5 adds five to three and shows 8; key 8 would reach eleven, but the caption stays at 9.
    QTest::newRow("key 8, beyond nine")
        << "" << int{Qt::Key_8} << "8" << u(UpravaPalety::Znacky) << 8 << "Město - 9";
    QTest::newRow("Enter") << "" << int{Qt::Key_Return} << "\r" << u(UpravaPalety::DevetZnacek) << 0
                           << "Město - 9";
    QTest::newRow("Space") << "" << int{Qt::Key_Space} << " " << u(UpravaPalety::PrepniZed) << 0 << "Město - z";
    QTest::newRow("Right") << "" << int{Qt::Key_Right} << "" << u(UpravaPalety::Posun) << int{Vychod}
                           << "Město - z";
    QTest::newRow("Up") << "" << int{Qt::Key_Up} << "" << u(UpravaPalety::Posun) << int{Sever} << "Město - 1";
    QTest::newRow("Left") << "" << int{Qt::Key_Left} << "" << u(UpravaPalety::Posun) << int{Zapad} << "Město";
    QTest::newRow("Down") << "" << int{Qt::Key_Down} << "" << u(UpravaPalety::Posun) << int{Jih} << "Město - 9";
  }
  void ovladaniVolaJadro() {
    QFETCH(QString, tlacitko);
    QFETCH(int, klavesa);
    QFETCH(QString, text);
    QFETCH(int, uprava);
    QFETCH(int, kolik);
    QFETCH(QString, titulek);
    // The robot on three marks, a wall east of it, one mark north, nine south.
    const Mesto vychozi = testy::MestoZRadku(
        {
            "..........",
            "..........",
            "..........",
            "...1......",
            "...>z.....",
            "...9......",
            "..........",
            "..........",
            "..........",
            "..........",
        },
        '3');
    // A second core without windows or drawing, with its own fake host, makes the reference city
    // and messages from the same edit.
    testy::FalesnyHostitel hostitelVzoru;
    Vokin vzor(hostitelVzoru, {.kreslit = false});
    vzor.Start();
    QVERIFY(vzor.PrevezmiMesto(vychozi));
    vzor.UpravPaletou(static_cast<UpravaPalety>(uprava), kolik);
    // Each row's edit must change the start city, so the later comparison cannot pass with nothing
    // done.
    QVERIFY(!vzor.Mesto().StejneJako(vychozi));

    QVERIFY(Jadro().PrevezmiMesto(vychozi));
    // The caption before the edit, so a caption that never updates would fail the last check.
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město - 3"));
    if (!tlacitko.isEmpty()) {
      Klikni(UpravaMestaForm->findChild<QToolButton*>(tlacitko));
    } else {
      ZapniKlavesnici();
      QTest::keyClick(UpravaMestaForm, static_cast<Qt::Key>(klavesa), Qt::NoModifier);
      // Of the key rows only the digits reach this check: arrows carry no text, and Enter and
      // Space are left out.
      if (!text.isEmpty() && klavesa != Qt::Key_Return && klavesa != Qt::Key_Space) {
        QVERIFY(!OvladaniForm->RadekZvyraznen());
      }
    }
    // A key acts on its release, once no repeat has followed it.
    QTRY_VERIFY(M().StejneJako(vzor.Mesto()));
    // The robot's field code is compared on its own as well as the whole city.
    QCOMPARE(M().KodVokina(), vzor.Mesto().KodVokina());
    // A message box raised by the core for this edit must appear in the windowed core too.
    QCOMPARE(Texty(), hostitelVzoru.Texty());
    // The caption is built from the new city through TitulekMesta and must also equal the row's
    // expected text.
    QCOMPARE(MestoForm->windowTitle(), QString::fromStdString(DoUtf8(TitulekMesta(M()))));
    QCOMPARE(MestoForm->windowTitle(), titulek);
  }

  void klavesyPusobiPriUvolneniJednou_data() {
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("klavesnicovaCast");
    QTest::addColumn<int>("opakovani");
    QTest::addColumn<bool>("priznak");
    QTest::addColumn<char>("kod");
    QTest::addColumn<int>("poX");
    QTest::addColumn<int>("poY");
    // Enter puts nine marks on the robot's field, Space a wall there, arrows move the robot one
    // field and leave 5,5 empty.
    QTest::newRow("Enter") << int{Qt::Key_Return} << "\r" << false << 0 << true << '9' << 5 << 5;
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << "\r" << true << 0 << true << '9' << 5 << 5;
    QTest::newRow("Space") << int{Qt::Key_Space} << " " << false << 0 << true << 'z' << 5 << 5;
    QTest::newRow("Left") << int{Qt::Key_Left} << "" << false << 0 << true << ' ' << 4 << 5;
    QTest::newRow("Up") << int{Qt::Key_Up} << "" << false << 0 << true << ' ' << 5 << 4;
    QTest::newRow("Right") << int{Qt::Key_Right} << "" << false << 0 << true << ' ' << 6 << 5;
    QTest::newRow("Down") << int{Qt::Key_Down} << "" << false << 0 << true << ' ' << 5 << 6;
    // Held rows expect the same result as a single press: five repeats of Right still end at 6,5,
    // not 11,5.
    QTest::newRow("Enter held") << int{Qt::Key_Return} << "\r" << false << 5 << true << '9' << 5 << 5;
    QTest::newRow("Space held") << int{Qt::Key_Space} << " " << false << 3 << true << 'z' << 5 << 5;
    QTest::newRow("Right held") << int{Qt::Key_Right} << "" << false << 6 << true << ' ' << 6 << 5;
    QTest::newRow("Up held") << int{Qt::Key_Up} << "" << false << 3 << true << ' ' << 5 << 4;
    // The window system's repeat mark missing: the times tell.
    QTest::newRow("Up held, unmarked") << int{Qt::Key_Up} << "" << false << 40 << false << ' ' << 5 << 4;
    QTest::newRow("Enter held, unmarked") << int{Qt::Key_Return} << "\r" << false << 5 << false << '9' << 5 << 5;
    QTest::newRow("Space held, unmarked") << int{Qt::Key_Space} << " " << false << 5 << false << 'z' << 5 << 5;
  }
  void klavesyPusobiPriUvolneniJednou() {
    QFETCH(int, klavesa);
    QFETCH(QString, text);
    QFETCH(bool, klavesnicovaCast);
    QFETCH(int, opakovani);
    QFETCH(bool, priznak);
    QFETCH(char, kod);
    QFETCH(int, poX);
    QFETCH(int, poY);
    Postav(Stred());
    ZapniKlavesnici();
    // Only the keypad Enter row sends the keypad modifier.
    const Qt::KeyboardModifiers mod = klavesnicovaCast ? Qt::KeypadModifier : Qt::NoModifier;
    DrzKlavesu(UpravaMestaForm, static_cast<Qt::Key>(klavesa), text, mod, opakovani, priznak);
    // A release known by its time acts once no repeat has followed it.
    QTRY_COMPARE(M().Kod(poX, poY), kod);
    QTest::qWait(100);
    // A second look after 100 ms catches a late second action from the repeats that the first QTRY
    // would already have passed.
    QCOMPARE(M().Kod(poX, poY), kod);
    QCOMPARE(int{M().X()}, poX);
    QCOMPARE(int{M().Y()}, poY);
    // No key in these rows turns the robot, so it keeps facing east.
    QCOMPARE(int{M().Smer()}, int{Vychod});
    QVERIFY(prostredi_->zpravy.empty());
    QVERIFY(!OvladaniForm->RadekZvyraznen());
  }

  // The Enter that closed a message box is released in the palette: its
  // press went elsewhere, so it does nothing here.
  void uvolneniBezStiskuNicNedela() {
    Postav(Stred());
    ZapniKlavesnici();
    // Releases whose presses never reached the palette.
    for (const Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Left}) {
      QKeyEvent uvolneni(QEvent::KeyRelease, klavesa, Qt::NoModifier, QString());
      QApplication::sendEvent(UpravaMestaForm, &uvolneni);
    }
    QTest::qWait(100);
    // After the wait the field is still empty and the robot has not moved.
    QCOMPARE(M().Kod(5, 5), ' ');
    QCOMPARE(int{M().X()}, 5);
  }

  // A held digit puts its marks once, however its repeats are marked.
  void drzenaCisliceJednou() {
    // Both marking styles, each round on a fresh Stred city.
    for (const bool priznak : {true, false}) {
      Postav(Stred());
      // Keyboard mode stays on after the first round, and ZapniKlavesnici would switch it off.
      if (!UpravaMestaForm->SBKlavesnice->isChecked()) ZapniKlavesnici();
      DrzKlavesu(UpravaMestaForm, Qt::Key_3, QStringLiteral("3"), Qt::NoModifier, 10, priznak);
      QTest::qWait(100);
      // Ten repeats of 3 still leave exactly three marks: one action for the whole hold.
      QCOMPARE(M().Kod(5, 5), '3');
    }
    QVERIFY(prostredi_->zpravy.empty());
  }

  void bezKlavesniceKlavesyJenBlikaji() {
    Postav(Stred());
    QVERIFY(!UpravaMestaForm->SBKlavesnice->isChecked());
    // Without keyboard mode a digit only makes the command line flash.
    QTest::keyClick(UpravaMestaForm, Qt::Key_5);
    QVERIFY(OvladaniForm->RadekZvyraznen());
    QTest::keyClick(UpravaMestaForm, Qt::Key_Right);
    QTest::keyClick(UpravaMestaForm, Qt::Key_Return);
    // Neither the arrow nor Enter changed the city, and the digit was not typed into the command
    // line.
    QCOMPARE(M().KodVokina(), Prazdne);
    QCOMPARE(int{M().X()}, 5);
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
  }

  void pauzaUvolniKlavesnici() {
    Naucit("TAM", {"KROK", "KROK"});
    ZapniKlavesnici();
    bool klavesnicePredPauzou = false;
    bool klavesnicePoPauze = true;
    // Runs at the run's delays. The first call records keyboard mode, presses pause, records the
    // mode again and schedules a second pause click 50 ms later to resume.
    prostredi_->Hostitel().priProdleve = [&] {
      // Once pause is checked or the first state is recorded, later delays do nothing.
      if (UpravaMestaForm->RSb3->isChecked() || klavesnicePredPauzou) return;
      klavesnicePredPauzou = UpravaMestaForm->SBKlavesnice->isChecked();
      QTest::mouseClick(UpravaMestaForm->RSb3, Qt::LeftButton);
      klavesnicePoPauze = UpravaMestaForm->SBKlavesnice->isChecked();
      QTimer::singleShot(50, UpravaMestaForm->RSb3, [this] { UpravaMestaForm->RSb3->click(); });
    };
    prostredi_->Napis("TAM");
    QVERIFY(klavesnicePredPauzou);
    QVERIFY(!klavesnicePoPauze);
    QVERIFY(!UpravaMestaForm->SBKlavesnice->isChecked());
    // Both KROKs ran after the pause was lifted, so the robot ended at X 3.
    QCOMPARE(int{M().X()}, 3);
  }

  void klavesaBehemBehuMeniMestoPredDalsimKrokem() {
    Naucit("SBER", {"KROK", "DOKUD JE ZNACKA", "ZVEDNI", "KONEC"});
    ZapniKlavesnici();
    int prodlev = 0;
    bool klavesniceVypnuta = false;
    // Only the first delay acts: it notes that the keyboard button is disabled during the run and
    // sends the press and release of 3 anyway.
    prostredi_->Hostitel().priProdleve = [&] {
      if (++prodlev != 1) return;
      klavesniceVypnuta = !UpravaMestaForm->SBKlavesnice->isEnabled();
      QTest::keyClick(UpravaMestaForm, Qt::Key_3);
    };
    prostredi_->Napis("SBER");
    QVERIFY(klavesniceVypnuta);
    // KROK, then ZVEDNI for each of the three marks typed during the run.
    QCOMPARE(prodlev, 4);
    QCOMPARE(M().KodVokina(), Prazdne);
    QVERIFY(prostredi_->zpravy.empty());
    // After the run keyboard mode is on and usable again.
    QVERIFY(UpravaMestaForm->SBKlavesnice->isChecked());
    QVERIFY(UpravaMestaForm->SBKlavesnice->isEnabled());
  }

  void znicitZdiBezZdiNicNezmeni() {
    Postav(testy::MestoZRadku(
        {
            "..........",
            "..........",
            "..>.......",
            "..........",
            "..........",
            "..........",
            "......5...",
            "..........",
            "..........",
            "..........",
        },
        '2'));
    const Mesto pred = M();
    // No walls to destroy: the city and the message list stay as they were.
    Form1->Zniitzdi1->trigger();
    QVERIFY(M().StejneJako(pred));
    QVERIFY(prostredi_->zpravy.empty());
  }

  void znicitZnackyNechaZdiARobota() {
    // The second argument is the code of the robot's field: two marks under the robot, five at
    // 7,7, a wall north of it.
    Postav(testy::MestoZRadku(
        {
            "..........",
            "..z.......",
            "..^.......",
            "..........",
            "..........",
            "..........",
            "......5...",
            "..........",
            "..........",
            "..........",
        },
        '2'));
    Form1->Zniitznaky2->trigger();
    QCOMPARE(M().Kod(3, 3), Prazdne);
    QCOMPARE(M().Kod(7, 7), Prazdne);
    // The wall is kept, and so are the robot's place and heading.
    QCOMPARE(M().Kod(3, 2), Zed);
    QCOMPARE(int{M().X()}, 3);
    QCOMPARE(int{M().Y()}, 3);
    QCOMPARE(int{M().Smer()}, int{Sever});
    // The kept wall is still in front of the north-facing robot.
    QVERIFY(M().PlatiPodminka("JE ZED"));
    // With its marks gone the robot's field adds nothing to the caption.
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město"));
    QVERIFY(prostredi_->zpravy.empty());
  }

  void zkratkyZNastrojovehoOkna_data() {
    QTest::addColumn<QString>("okno");
    QTest::newRow("palette") << "UpravaMestaForm";
    QTest::newRow("city window") << "MestoForm";
    QTest::newRow("known commands") << "SeznamForm";
  }
  void zkratkyZNastrojovehoOkna() {
    QFETCH(QString, okno);
    QWidget* aktivni = nullptr;
    // The window picked by objectName is activated, so the shortcuts must work from whichever tool
    // window has focus.
    for (QWidget* w : {static_cast<QWidget*>(UpravaMestaForm), static_cast<QWidget*>(MestoForm),
                       static_cast<QWidget*>(SeznamForm)})
      if (w->objectName() == okno) aktivni = w;
    QVERIFY(aktivni);
    aktivni->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(aktivni));

    Postav(testy::MestoZRadku(
        {
            "..........",
            "..........",
            "..>.......",
            "..........",
            "....z.....",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
        },
        '2'));
    // Ctrl+F11 fixes the city; Ctrl+F7 then clears the wall at 5,5, Ctrl+F8 the marks at 3,3, and
    // Ctrl+F12 brings the fixed city back.
    QTest::keyClick(aktivni, Qt::Key_F11, Qt::ControlModifier);
    QCOMPARE(Texty(), std::vector<std::string>{zpravy::Zafixovano});
    const Mesto fixovane = M();

    QTest::keyClick(aktivni, Qt::Key_F7, Qt::ControlModifier);
    QCOMPARE(M().Kod(5, 5), Prazdne);
    QTest::keyClick(aktivni, Qt::Key_F8, Qt::ControlModifier);
    QCOMPARE(M().Kod(3, 3), Prazdne);
    QTest::keyClick(aktivni, Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(M().StejneJako(fixovane));
    // Only the fixation reported anything; clearing and restoring add no message.
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
  }

  void obnovitPredFixacijenOznami() {
    Postav(testy::MestoZRadku(
        {
            "..........",
            "..........",
            "..>.......",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
        },
        '2'));
    const Mesto pred = M();
    // Nothing fixed yet: an information message and an unchanged city.
    Form1->Obnovit2->trigger();
    QCOMPARE(Texty(), std::vector<std::string>{zpravy::NejdriveZafixovat});
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Informace);
    QVERIFY(M().StejneJako(pred));
  }

  void fixacePrikazObnova() {
    // The wall is in front after the turn north.
    Postav(testy::MestoZRadku(
        {
            "..........",
            "..........",
            "..........",
            "..z.......",
            "..>.......",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
        },
        '2'));
    Form1->Fixovat2->trigger();
    QCOMPARE(Texty(), std::vector<std::string>{zpravy::Zafixovano});
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Informace);
    const Mesto fixovane = M();
    const QImage obrazPred = MestoForm->Image_Mesto->grab().toImage();

    // ZMENA picks up both marks, steps east, turns north and steps, so the city differs from the
    // fixed one.
    Naucit("ZMENA", {"ZVEDNI", "ZVEDNI", "KROK", "VLEVO VBOK", "KROK"});
    prostredi_->Napis("ZMENA");
    QVERIFY(!M().StejneJako(fixovane));

    prostredi_->zpravy.clear();
    Form1->Obnovit2->trigger();
    // A restore after a fixation reports nothing.
    QVERIFY(prostredi_->zpravy.empty());
    QVERIFY(M().StejneJako(fixovane));
    QVERIFY(M().PlatiPodminka("JE ZNACKA"));
    QVERIFY(M().PlatiPodminka("NENI ZED"));
    QVERIFY(M().PlatiPodminka("JE VYCHOD"));
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město - 2"));
    // The image on the screen matches, pixel for pixel, the one taken before the run.
    QCOMPARE(MestoForm->Image_Mesto->grab().toImage(), obrazPred);
  }

  void obnovitPoNacteniJineVelikostiANovemMeste() {
    Postav(testy::MestoZRadku(
        {
            "..........",
            "..........",
            "..........",
            "..........",
            "..>.......",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
        },
        '2'));
    Form1->Fixovat2->trigger();
    const Mesto fixovane = M();
    const QSize velikostPred = MestoForm->size();

    // A 15 x 12 city with the robot in its far corner, keeping the default heading, and a wall
    // west of it.
    Mesto velke;
    velke.NastavRozmer(15, 12);
    velke.PostavVokina(15, 12, velke.Smer());
    velke.NastavKod(14, 12, Zed);
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("velke.mes"));
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    const std::string data = TextMesta(velke);
    soubor.write(data.data(), static_cast<qint64>(data.size()));
    soubor.close();
    QVERIFY(Jadro().NactiMesto(cesta.toStdString()));
    // 20 pixels a field plus 11: 311 x 251 for 15 x 12.
    QCOMPARE(MestoForm->size(), QSize(15 * 20 + 11, 12 * 20 + 11));

    Form1->Obnovit2->trigger();
    QVERIFY(M().StejneJako(fixovane));
    QCOMPARE(MestoForm->size(), velikostPred);
    // 10 fields at 20 pixels plus one.
    QCOMPARE(MestoForm->Image_Mesto->size(), QSize(201, 201));

    // A new city empties the robot's field, yet the fixed city still comes back.
    Form1->Nov2->trigger();
    QCOMPARE(M().KodVokina(), Prazdne);
    Form1->Obnovit2->trigger();
    QVERIFY(M().StejneJako(fixovane));
    // The fixation outlives the load and the new city; its message is the only one.
    QCOMPARE(Texty(), std::vector<std::string>{zpravy::Zafixovano});
  }
};

QTEST_MAIN(PaletaTest)
#include "paleta_test.moc"
