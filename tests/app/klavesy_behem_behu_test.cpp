// Keys typed into any window while a learned command runs: the run ends
// exactly as it does without them, and the memory, the list and the city are
// only what the run made of them.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/shell/pohled_radku.h"
#include "prostredi.h"

using namespace vokin;

namespace {

// What a run leaves behind, as far as keys must not touch it.
struct Vysledek {
  // City as the run left it; the disturbed run must leave an equal one.
  Mesto mesto;
  std::vector<Text> pamet;
  std::vector<Text> seznam;
  // Only the texts of the message boxes, so a stray paste that raised an error box would show up
  // here.
  std::vector<std::string> zpravy;
  QString konzole;
  int polozekSeznamu = 0;
};

}  // namespace

// Runs the same learned command twice from the same city, once undisturbed and once with a burst
// of keys at some of its pauses, and requires every observable result to match.
class KlavesyBehemBehuTest : public testy::OknaTest {
  Q_OBJECT

 private slots:
  // Each row runs the whole comparison twice over. In the fastest-mode row, RSb2 is clicked at the
  // first pause of both runs.
  void klavesyNicNezmeni_data() {
    QTest::addColumn<bool>("nejrychleji");
    QTest::newRow("paced") << false;
    QTest::newRow("fastest mode") << true;
  }

  void klavesyNicNezmeni() {
    QFETCH(bool, nejrychleji);
    // Round the city along its walls, a mark on every field.
    for (const char* r : {"POCHOP OBCHUZKA", "OPAKUJ 4", "DOKUD NENI ZED", "POLOZ", "KROK", "KONEC", "VLEVO VBOK",
                          "KONEC", "KONEC"}) {
      // Nine lines teach OBCHUZKA: the first KONEC closes DOKUD, the second closes OPAKUJ and the
      // third closes POCHOP, so learning has ended before the first run.
      prostredi_->Napis(r);
    }
    RychlostVokinaForm->ScrollBar1->setValue(99);
    // Snapshot taken before either run, so the second run can be started from the same city.
    const Mesto pred = prostredi_->Jadro().Mesto();

    const Vysledek bez = Spust(nejrychleji, {});
    // Proves the undisturbed run really laid marks, so the later comparison is not between two
    // untouched cities.
    QCOMPARE(bez.mesto.KodNeboPrazdne(1, 10), '1');

    // Restore the starting city and drop the first run's messages, so zpravy holds only what the
    // disturbed run raises.
    prostredi_->Jadro().PrevezmiMesto(pred);
    prostredi_->zpravy.clear();
    // Gives the paste keys in Bus real text: if a paste reached the command line, CHYBA would
    // raise an error and POCHOP X would start learning.
    QApplication::clipboard()->setText(QStringLiteral("CHYBA\nPOCHOP X"));
    int prodlev = 0;
    const Vysledek s = Spust(nejrychleji, [&] {
      // A burst falls on pauses 3, 13, 23 and so on, not on every pause, so the run still gets
      // through many steps between bursts.
      if (++prodlev % 10 == 3) Bus();
    });
    // More than ten pauses means the burst at pause 3 really happened.
    QVERIFY(prodlev > 10);

    QVERIFY(s.mesto.StejneJako(bez.mesto));
    QCOMPARE(s.pamet, bez.pamet);
    QCOMPARE(s.seznam, bez.seznam);
    QCOMPARE(s.zpravy, bez.zpravy);
    QCOMPARE(s.konzole, bez.konzole);
    QCOMPARE(s.polozekSeznamu, bez.polozekSeznamu);
    // The text Bus typed into the command line did not stay there.
    QVERIFY(OvladaniForm->Radek->text().isEmpty());
  }

 private:
  // Installs a pause hook, runs OBCHUZKA, removes the hook and collects the results. The hook
  // captures the parameters by reference, which is valid only while Spust is on the stack.
  Vysledek Spust(bool nejrychleji, std::function<void()> priProdleve) {
    prostredi_->Hostitel().priProdleve = [&] {
      // Fastest mode is switched on at the first pause only; the check keeps later pauses from
      // clicking it off again.
      if (nejrychleji && !UpravaMestaForm->RSb2->isChecked()) UpravaMestaForm->RSb2->click();
      if (priProdleve) priProdleve();
    };
    prostredi_->Napis("OBCHUZKA");
    // Cleared before returning, so no later Napis calls a lambda whose captured locals are gone.
    prostredi_->Hostitel().priProdleve = nullptr;
    Vysledek v;
    v.mesto = prostredi_->Jadro().Mesto();
    v.pamet = prostredi_->Jadro().Pamet().Radky();
    v.seznam = prostredi_->Jadro().Pamet().Seznam();
    for (const testy::Zaznam& z : prostredi_->zpravy) v.zpravy.push_back(z.text);
    v.konzole = OvladaniForm->Memo_Monitor->toPlainText();
    v.polozekSeznamu = SeznamForm->ListBox_Seznam->PocetRadku();
    return v;
  }

  // A pupil hammering the keyboard: text, editing keys, the menus'
  // shortcuts and a paste, into every window.
  void Bus() {
    // Top-level windows together with the widgets inside them that can take focus, so each of them
    // receives keys directly.
    const std::initializer_list<QWidget*> okna = {
        Form1,           OvladaniForm, OvladaniForm->Radek,        OvladaniForm->Memo_Monitor,    MestoForm,
        UpravaMestaForm, SeznamForm,   SeznamForm->ListBox_Seznam, RychlostVokinaForm->ScrollBar1};
    // Editing and navigation keys, the Shift and Ctrl F-key combinations, undo and cut, both paste
    // keys and Esc.
    const std::initializer_list<QKeyCombination> klavesy = {Qt::Key_Return,
                                                            Qt::Key_Enter,
                                                            Qt::Key_Space,
                                                            Qt::Key_Backspace,
                                                            Qt::Key_Delete,
                                                            Qt::Key_Left,
                                                            Qt::Key_Up,
                                                            Qt::Key_Right,
                                                            Qt::Key_Down,
                                                            Qt::Key_Home,
                                                            Qt::Key_End,
                                                            Qt::Key_PageUp,
                                                            Qt::Key_PageDown,
                                                            Qt::Key_Tab,
                                                            Qt::SHIFT | Qt::Key_F2,
                                                            Qt::SHIFT | Qt::Key_F3,
                                                            Qt::CTRL | Qt::Key_F2,
                                                            Qt::CTRL | Qt::Key_F3,
                                                            Qt::CTRL | Qt::Key_F7,
                                                            Qt::CTRL | Qt::Key_F8,
                                                            Qt::CTRL | Qt::Key_F11,
                                                            Qt::CTRL | Qt::Key_F12,
                                                            Qt::CTRL | Qt::Key_V,
                                                            Qt::CTRL | Qt::Key_Z,
                                                            Qt::CTRL | Qt::Key_X,
                                                            Qt::SHIFT | Qt::Key_Insert,
                                                            Qt::Key_Escape};
    for (QWidget* okno : okna) {
      // For each widget the text is typed first, then every key in the list is clicked, in order.
      testy::Pis(okno, QStringLiteral("chyba krok 5 z"));
      // QTest::keyClick takes the key and its modifiers separately, so each combination is split.
      for (const QKeyCombination k : klavesy) QTest::keyClick(okno, k.key(), k.keyboardModifiers());
    }
  }
};

// Creates the QApplication and runs every private slot, each data-driven slot once per row.
QTEST_MAIN(KlavesyBehemBehuTest)
#include "klavesy_behem_behu_test.moc"
