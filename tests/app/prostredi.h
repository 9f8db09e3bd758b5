#pragma once
// The started application for a window test: message boxes and dialogs are
// answered here and recorded, so no test waits on a modal window.
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/aplikace.h"
#include "app/shell/hlaform.h"
#include "app/shell/ovladani.h"
#include "cp1250.h"

namespace vokin::testy {

// Types text key by key, any character (QTest::keyClicks takes Latin-1 only).
inline void Pis(QWidget* kam, const QString& text) {
  for (const QChar znak : text) {
    QTest::sendKeyEvent(QTest::Click, kam, Qt::Key_unknown, QString(znak), Qt::NoModifier);
  }
}

struct Zaznam {
  DruhZpravy druh;
  std::string text;  // UTF-8
};

class Prostredi {
 public:
  Prostredi() : aplikace_(std::make_unique<Aplikace>()) {
    Hostitel().odpovedZpravy = [this](DruhZpravy druh, Tlacitka tlacitka, const Text& text) {
      zpravy.push_back({druh, DoUtf8(text)});
      if (priZprave) priZprave();
      if (tlacitka == Tlacitka::Ok) return Odpoved::Ok;
      return odpovedAno ? Odpoved::Ano : Odpoved::Ne;
    };
    Hostitel().odpovedPoctu = [this] { return pocet; };
    Hostitel().odpovedPodminky = [this](const Text&) { return ZUtf8(podminka); };
  }

  // Shows the main window; true once it and the console are on screen.
  bool Spust() {
    SpustBezCekani();
    return QTest::qWaitForWindowExposed(Form1) && QTest::qWaitForWindowExposed(OvladaniForm);
  }

  void SpustBezCekani() { aplikace_->Spust(); }

  // Types a line into the command line and presses Enter.
  void Napis(const QString& radek) {
    Pis(OvladaniForm->Radek, radek);
    QTest::keyClick(OvladaniForm->Radek, Qt::Key_Return);
  }

  HostitelQt& Hostitel() { return aplikace_->Hostitel(); }
  Vokin& Jadro() { return aplikace_->Jadro(); }

  std::vector<Zaznam> zpravy;
  std::function<void()> priZprave;
  bool odpovedAno = true;
  int pocet = 1;
  std::string podminka = "JE ZED";

 private:
  std::unique_ptr<Aplikace> aplikace_;
};

// A window test whose every test function starts the application afresh.
class OknaTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    prostredi_ = std::make_unique<Prostredi>();
    QVERIFY(prostredi_->Spust());
  }
  void cleanup() { prostredi_.reset(); }

 protected:
  std::unique_ptr<Prostredi> prostredi_;
};

}  // namespace vokin::testy
