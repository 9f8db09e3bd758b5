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
#include "app/city/mestoform.h"
#include "app/city/obraz_mesta.h"
#include "app/city/rychl.h"
#include "files/mesto_soubor.h"
#include "prostredi.h"

using namespace vokin;

namespace {

const std::string PolePlne = "Kritická chyba: Nemohu položit značku - pole je plné!";
const std::string PolePrazdne = "Kritická chyba: Nemohu zvednout značku - pole je prázdné!";
const std::string Zafixovano = "Stávající město je zafixováno.";
const std::string NejdriveZafixovat = "Město musíte nejdříve zafixovat.";

// A key as the keyboard sends it when held: the first press, auto-repeated
// release and press pairs, and the real release at the end.
// A held key as the window system repeats it: a release and a press at the
// same moment for every repeat. With priznak the repeats are marked as such;
// without, only their times tell (as under X11, where the mark often misses).
void DrzKlavesu(QWidget* kam, Qt::Key klavesa, const QString& text, Qt::KeyboardModifiers mod, int opakovani,
                bool priznak = true) {
  static unsigned long cas = 1000;
  auto posli = [&](QEvent::Type typ, bool opakovana) {
    QKeyEvent udalost(typ, klavesa, mod, text, priznak && opakovana);
    if (!priznak) udalost.setTimestamp(cas);
    QApplication::sendEvent(kam, &udalost);
  };
  posli(QEvent::KeyPress, false);
  for (int i = 0; i < opakovani; ++i) {
    cas += 33;
    posli(QEvent::KeyRelease, true);
    posli(QEvent::KeyPress, true);
  }
  cas += 33;
  posli(QEvent::KeyRelease, false);
  cas += 1000;
}

}  // namespace

class PaletaTest : public testy::OknaTest {
  Q_OBJECT

 private:
  Vokin& Jadro() { return prostredi_->Jadro(); }
  const Mesto& M() { return prostredi_->Jadro().Mesto(); }
  // The robot on (x, y) looking east (or as given), its field holding kod.
  void Postav(int x, int y, char kod, int smer = Vychod) {
    Mesto m = M();
    m.PostavVokina(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(smer));
    m.NastavKod(x, y, kod);
    Jadro().PrevezmiMesto(m);
  }
  // One more field of the city holds kod.
  void Pole(int x, int y, char kod) {
    Mesto m = M();
    m.NastavKod(x, y, kod);
    Jadro().PrevezmiMesto(m);
  }
  void Klikni(QToolButton* tlacitko) {
    QVERIFY(tlacitko->isVisible());
    QTest::mouseClick(tlacitko, Qt::LeftButton);
  }
  std::vector<std::string> Texty() const {
    std::vector<std::string> t;
    for (const auto& z : prostredi_->zpravy) t.push_back(z.text);
    return t;
  }
  void ZapniKlavesnici() {
    Klikni(UpravaMestaForm->SBKlavesnice);
    QVERIFY(UpravaMestaForm->SBKlavesnice->isChecked());
  }
  void Naucit(const QString& jmeno, const QStringList& telo) {
    prostredi_->Napis("POCHOP " + jmeno);
    for (const QString& r : telo) prostredi_->Napis(r);
    prostredi_->Napis("KONEC");
    QVERIFY(!Jadro().Uci());
  }

 private slots:
  void devetZnacekZapAVyp_data() {
    QTest::addColumn<char>("pred");
    QTest::addColumn<char>("po");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("empty") << ' ' << '9' << QStringLiteral("Město - 9");
    QTest::newRow("three marks") << '3' << '9' << QStringLiteral("Město - 9");
    QTest::newRow("wall") << 'z' << '9' << QStringLiteral("Město - 9");
    QTest::newRow("nine marks") << '9' << ' ' << QStringLiteral("Město");
  }
  void devetZnacekZapAVyp() {
    QFETCH(char, pred);
    QFETCH(char, po);
    QFETCH(QString, titulek);
    Postav(4, 5, pred);
    Klikni(UpravaMestaForm->Sb4);
    QCOMPARE(M().KodVokina(), po);
    QCOMPARE(MestoForm->windowTitle(), titulek);
    QCOMPARE(M().PlatiPodminka("JE ZNACKA"), po == '9');
    QVERIFY(prostredi_->zpravy.empty());
  }

  void zedZapAVypZtratiZnacky() {
    Postav(4, 5, '3');
    Klikni(UpravaMestaForm->Sb8);
    QCOMPARE(M().KodVokina(), Zed);
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město - z"));
    QVERIFY(!M().PlatiPodminka("JE ZNACKA"));
    Klikni(UpravaMestaForm->Sb8);
    QCOMPARE(M().KodVokina(), Prazdne);
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město"));
  }

  void jednaZnackaAJejiChyby() {
    Postav(4, 5, '8');
    Klikni(UpravaMestaForm->Sb1);
    QCOMPARE(M().KodVokina(), '9');
    Klikni(UpravaMestaForm->Sb1);
    QCOMPARE(M().KodVokina(), '9');
    Klikni(UpravaMestaForm->Sb3);
    QCOMPARE(M().KodVokina(), '8');
    Postav(4, 5, ' ');
    Klikni(UpravaMestaForm->Sb3);
    QCOMPARE(Texty(), (std::vector<std::string>{PolePlne, PolePrazdne}));
    // On a wall neither button does anything.
    Postav(4, 5, 'z');
    prostredi_->zpravy.clear();
    Klikni(UpravaMestaForm->Sb1);
    Klikni(UpravaMestaForm->Sb3);
    QCOMPARE(M().KodVokina(), Zed);
    QVERIFY(prostredi_->zpravy.empty());
  }

  void posun_data() {
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("poX");
    QTest::addColumn<int>("poY");
    QTest::newRow("Sb7 east") << "Sb7" << 5 << 5 << 6 << 5;
    QTest::newRow("Sb2 north") << "Sb2" << 5 << 5 << 5 << 4;
    QTest::newRow("Sb5 west") << "Sb5" << 5 << 5 << 4 << 5;
    QTest::newRow("Sb6 south") << "Sb6" << 5 << 5 << 5 << 6;
    QTest::newRow("Sb7 at the east edge") << "Sb7" << 10 << 5 << 10 << 5;
    QTest::newRow("Sb2 at the north edge") << "Sb2" << 5 << 1 << 5 << 1;
  }
  void posun() {
    QFETCH(QString, tlacitko);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, poX);
    QFETCH(int, poY);
    Postav(x, y, ' ');
    Klikni(UpravaMestaForm->findChild<QToolButton*>(tlacitko));
    QCOMPARE(int{M().X()}, poX);
    QCOMPARE(int{M().Y()}, poY);
    QCOMPARE(int{M().Smer()}, int{Vychod});
    QVERIFY(prostredi_->zpravy.empty());
  }

  void posunNaZedSePovede() {
    Postav(5, 5, '4');
    Pole(6, 5, Zed);
    QVERIFY(M().PlatiPodminka("JE ZNACKA"));
    Klikni(UpravaMestaForm->Sb7);
    QCOMPARE(int{M().X()}, 6);
    QVERIFY(!M().PlatiPodminka("JE ZNACKA"));
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město - z"));
  }

  void klavesa5NaSedmiZnackach() {
    Postav(4, 5, '7');
    ZapniKlavesnici();
    QTest::keyClick(UpravaMestaForm, Qt::Key_5);
    QCOMPARE(M().KodVokina(), '9');
    QCOMPARE(Texty(), (std::vector<std::string>{PolePlne, PolePlne, PolePlne}));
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
    QTest::newRow("Enter") << int{Qt::Key_Return} << "\r" << false << 0 << true << '9' << 5 << 5;
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << "\r" << true << 0 << true << '9' << 5 << 5;
    QTest::newRow("Space") << int{Qt::Key_Space} << " " << false << 0 << true << 'z' << 5 << 5;
    QTest::newRow("Left") << int{Qt::Key_Left} << "" << false << 0 << true << ' ' << 4 << 5;
    QTest::newRow("Up") << int{Qt::Key_Up} << "" << false << 0 << true << ' ' << 5 << 4;
    QTest::newRow("Right") << int{Qt::Key_Right} << "" << false << 0 << true << ' ' << 6 << 5;
    QTest::newRow("Down") << int{Qt::Key_Down} << "" << false << 0 << true << ' ' << 5 << 6;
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
    Postav(5, 5, ' ');
    ZapniKlavesnici();
    const Qt::KeyboardModifiers mod = klavesnicovaCast ? Qt::KeypadModifier : Qt::NoModifier;
    DrzKlavesu(UpravaMestaForm, static_cast<Qt::Key>(klavesa), text, mod, opakovani, priznak);
    // A release known by its time acts once no repeat has followed it.
    QTRY_COMPARE(M().Kod(poX, poY), kod);
    QTest::qWait(100);
    QCOMPARE(M().Kod(poX, poY), kod);
    QCOMPARE(int{M().X()}, poX);
    QCOMPARE(int{M().Y()}, poY);
    QCOMPARE(int{M().Smer()}, int{Vychod});
    QVERIFY(prostredi_->zpravy.empty());
    QVERIFY(!OvladaniForm->RadekZvyraznen());
  }

  // The Enter that closed a message box is released in the palette: its
  // press went elsewhere, so it does nothing here.
  void uvolneniBezStiskuNicNedela() {
    Postav(5, 5, ' ');
    ZapniKlavesnici();
    for (const Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Left}) {
      QKeyEvent uvolneni(QEvent::KeyRelease, klavesa, Qt::NoModifier, QString());
      QApplication::sendEvent(UpravaMestaForm, &uvolneni);
    }
    QTest::qWait(100);
    QCOMPARE(M().Kod(5, 5), ' ');
    QCOMPARE(int{M().X()}, 5);
  }

  // A held digit puts its marks once, however its repeats are marked.
  void drzenaCisliceJednou() {
    for (const bool priznak : {true, false}) {
      Postav(5, 5, ' ');
      if (!UpravaMestaForm->SBKlavesnice->isChecked()) ZapniKlavesnici();
      DrzKlavesu(UpravaMestaForm, Qt::Key_3, QStringLiteral("3"), Qt::NoModifier, 10, priznak);
      QTest::qWait(100);
      QCOMPARE(M().Kod(5, 5), '3');
    }
    QVERIFY(prostredi_->zpravy.empty());
  }

  void bezKlavesniceKlavesyJenBlikaji() {
    Postav(5, 5, ' ');
    QVERIFY(!UpravaMestaForm->SBKlavesnice->isChecked());
    QTest::keyClick(UpravaMestaForm, Qt::Key_5);
    QVERIFY(OvladaniForm->RadekZvyraznen());
    QTest::keyClick(UpravaMestaForm, Qt::Key_Right);
    QTest::keyClick(UpravaMestaForm, Qt::Key_Return);
    QCOMPARE(M().KodVokina(), Prazdne);
    QCOMPARE(int{M().X()}, 5);
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
  }

  void pauzaUvolniKlavesnici() {
    Naucit("TAM", {"KROK", "KROK"});
    ZapniKlavesnici();
    bool klavesnicePredPauzou = false;
    bool klavesnicePoPauze = true;
    prostredi_->Hostitel().priProdleve = [&] {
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
    QCOMPARE(int{M().X()}, 3);
  }

  void klavesaBehemBehuMeniMestoPredDalsimKrokem() {
    Naucit("SBER", {"KROK", "DOKUD JE ZNACKA", "ZVEDNI", "KONEC"});
    ZapniKlavesnici();
    int prodlev = 0;
    bool klavesniceVypnuta = false;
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
    QVERIFY(UpravaMestaForm->SBKlavesnice->isChecked());
    QVERIFY(UpravaMestaForm->SBKlavesnice->isEnabled());
  }

  void znicitZdiBezZdiNicNezmeni() {
    Postav(3, 3, '2');
    Pole(7, 7, '5');
    const Mesto pred = M();
    Form1->Zniitzdi1->trigger();
    QVERIFY(M().StejneJako(pred));
    QVERIFY(prostredi_->zpravy.empty());
  }

  void znicitZnackyNechaZdiARobota() {
    Postav(3, 3, '2', Sever);
    Pole(3, 2, Zed);
    Pole(7, 7, '5');
    Form1->Zniitznaky2->trigger();
    QCOMPARE(M().Kod(3, 3), Prazdne);
    QCOMPARE(M().Kod(7, 7), Prazdne);
    QCOMPARE(M().Kod(3, 2), Zed);
    QCOMPARE(int{M().X()}, 3);
    QCOMPARE(int{M().Y()}, 3);
    QCOMPARE(int{M().Smer()}, int{Sever});
    QVERIFY(M().PlatiPodminka("JE ZED"));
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
    for (QWidget* w : {static_cast<QWidget*>(UpravaMestaForm), static_cast<QWidget*>(MestoForm),
                       static_cast<QWidget*>(SeznamForm)})
      if (w->objectName() == okno) aktivni = w;
    QVERIFY(aktivni);
    aktivni->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(aktivni));

    Postav(3, 3, '2');
    Pole(5, 5, Zed);
    QTest::keyClick(aktivni, Qt::Key_F11, Qt::ControlModifier);
    QCOMPARE(Texty(), std::vector<std::string>{Zafixovano});
    const Mesto fixovane = M();

    QTest::keyClick(aktivni, Qt::Key_F7, Qt::ControlModifier);
    QCOMPARE(M().Kod(5, 5), Prazdne);
    QTest::keyClick(aktivni, Qt::Key_F8, Qt::ControlModifier);
    QCOMPARE(M().Kod(3, 3), Prazdne);
    QTest::keyClick(aktivni, Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(M().StejneJako(fixovane));
    QCOMPARE(prostredi_->zpravy.size(), size_t{1});
  }

  void obnovitPredFixacijenOznami() {
    Postav(3, 3, '2');
    const Mesto pred = M();
    Form1->Obnovit2->trigger();
    QCOMPARE(Texty(), std::vector<std::string>{NejdriveZafixovat});
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Informace);
    QVERIFY(M().StejneJako(pred));
  }

  void fixacePrikazObnova() {
    Postav(3, 5, '2');
    Pole(3, 4, Zed);  // in front after the turn north
    Form1->Fixovat2->trigger();
    QCOMPARE(Texty(), std::vector<std::string>{Zafixovano});
    QCOMPARE(prostredi_->zpravy[0].druh, DruhZpravy::Informace);
    const Mesto fixovane = M();
    const QImage obrazPred = MestoForm->Image_Mesto->grab().toImage();

    Naucit("ZMENA", {"ZVEDNI", "ZVEDNI", "KROK", "VLEVO VBOK", "KROK"});
    prostredi_->Napis("ZMENA");
    QVERIFY(!M().StejneJako(fixovane));

    prostredi_->zpravy.clear();
    Form1->Obnovit2->trigger();
    QVERIFY(prostredi_->zpravy.empty());
    QVERIFY(M().StejneJako(fixovane));
    QVERIFY(M().PlatiPodminka("JE ZNACKA"));
    QVERIFY(M().PlatiPodminka("NENI ZED"));
    QVERIFY(M().PlatiPodminka("JE VYCHOD"));
    QCOMPARE(MestoForm->windowTitle(), QStringLiteral("Město - 2"));
    QCOMPARE(MestoForm->Image_Mesto->grab().toImage(), obrazPred);
  }

  void obnovitPoNacteniJineVelikostiANovemMeste() {
    Postav(3, 5, '2');
    Form1->Fixovat2->trigger();
    const Mesto fixovane = M();
    const QSize velikostPred = MestoForm->size();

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
    QCOMPARE(MestoForm->size(), QSize(15 * 20 + 11, 12 * 20 + 11));

    Form1->Obnovit2->trigger();
    QVERIFY(M().StejneJako(fixovane));
    QCOMPARE(MestoForm->size(), velikostPred);
    QCOMPARE(MestoForm->Image_Mesto->size(), QSize(201, 201));

    Form1->Nov2->trigger();
    QCOMPARE(M().KodVokina(), Prazdne);
    Form1->Obnovit2->trigger();
    QVERIFY(M().StejneJako(fixovane));
    QCOMPARE(Texty(), std::vector<std::string>{Zafixovano});
  }
};

QTEST_MAIN(PaletaTest)
#include "paleta_test.moc"
