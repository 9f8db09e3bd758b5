#pragma once
// The started application for a window test: message boxes and dialogs are
// answered here and recorded, so no test waits on a modal window.
#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/city/rychl.h"
#include "app/files/ulozeni.h"
#include "app/language/opakov.h"
#include "app/language/podminky.h"
#include "app/shell/aplikace.h"
#include "app/shell/hlaform.h"
#include "app/shell/ovladani.h"
#include "app/shell/seznam.h"
#include "cp1250.h"

namespace vokin::testy {

// Types text key by key, any character (QTest::keyClicks takes Latin-1 only).
inline void Pis(QWidget* kam, const QString& text) {
  for (const QChar znak : text) {
    QTest::sendKeyEvent(QTest::Click, kam, Qt::Key_unknown, QString(znak), Qt::NoModifier);
  }
}

// Runs the application's event loop, does akce in it and waits until the
// application quits by itself; false when it is still running after the time.
inline bool AplikaceSkonci(const std::function<void()>& akce, int ms = 20000) {
  bool skoncila = true;
  QTimer hlidac;
  hlidac.setSingleShot(true);
  QObject::connect(&hlidac, &QTimer::timeout, [&skoncila] {
    skoncila = false;
    QCoreApplication::exit(1);
  });
  hlidac.start(ms);
  QTimer::singleShot(0, akce);
  const int navrat = QCoreApplication::exec();
  return skoncila && navrat == 0;
}

// Runs odpovez on the modal window as soon as it is open. The polling timer
// belongs to vlastnik: a test whose modal never opened ends its watch with
// it, so it cannot answer a dialog of a later test.
inline QTimer* AzBudeOtevreno(QObject* vlastnik, std::function<void(QWidget*)> odpovez) {
  auto* hodiny = new QTimer(vlastnik);
  QObject::connect(hodiny, &QTimer::timeout, [hodiny, odpovez] {
    if (QWidget* okno = QApplication::activeModalWidget()) {
      hodiny->stop();
      hodiny->deleteLater();
      odpovez(okno);
    }
  });
  hodiny->start(10);
  return hodiny;
}

// Settings go to a folder of the test run's own, never the user's.
inline void OddelNastaveni() {
  static QTemporaryDir slozka;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, slozka.path());
}

struct Zaznam {
  DruhZpravy druh;
  std::string text;  // UTF-8
};

class Prostredi {
 public:
  Prostredi() : aplikace_((OddelNastaveni(), std::make_unique<Aplikace>())) {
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
    return QTest::qWaitForWindowExposed(Okna().Form1.get()) &&
           QTest::qWaitForWindowExposed(Okna().OvladaniForm.get());
  }

  void SpustBezCekani() { aplikace_->Spust(); }

  // Types a line into the command line and presses Enter.
  void Napis(const QString& radek) {
    Pis(Okna().OvladaniForm->Radek, radek);
    QTest::keyClick(Okna().OvladaniForm->Radek, Qt::Key_Return);
  }

  HostitelQt& Hostitel() { return aplikace_->Hostitel(); }
  // Lives as long as this application: what watches it (AzBudeOtevreno) ends with it.
  QObject* Hlidani() { return &hlidani_; }
  Vokin& Jadro() { return aplikace_->Jadro(); }
  OknaAplikace& Okna() { return aplikace_->Okna(); }

  std::vector<Zaznam> zpravy;
  std::function<void()> priZprave;
  bool odpovedAno = true;
  int pocet = 1;
  std::string podminka = "JE ZED";

 private:
  std::unique_ptr<Aplikace> aplikace_;
  QObject hlidani_;
};

// A window test whose every test function starts the application afresh.
class OknaTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { Zacni(); }
  void cleanup() { Skonci(); }

 protected:
  // A test function's start and end: the application made afresh, and gone.
  void Zacni() {
    // Every test function starts without remembered settings.
    OddelNastaveni();
    QSettings(QStringLiteral("vokin"), QStringLiteral("vokin")).clear();
    prostredi_ = std::make_unique<Prostredi>();
    OknaAplikace& o = prostredi_->Okna();
    Form1 = o.Form1.get();
    MestoForm = o.MestoForm.get();
    OvladaniForm = o.OvladaniForm.get();
    SeznamForm = o.SeznamForm.get();
    UpravaMestaForm = o.UpravaMestaForm.get();
    RychlostVokinaForm = o.RychlostVokinaForm.get();
    UlozeniForm = o.UlozeniForm.get();
    UrceniPodminkyForm = o.UrceniPodminkyForm.get();
    PocetOpakovaniForm = o.PocetOpakovaniForm.get();
    QVERIFY(prostredi_->Spust());
  }
  void Skonci() { prostredi_.reset(); }
  // The application made afresh and started in slozka (a native path, also
  // one Qt cannot name), which its core takes as the start directory.
  void ZacniVeSlozce(const std::filesystem::path& slozka) {
    Skonci();
    // The file dialog of an earlier test may have left a folder since removed.
    std::error_code chyba;
    const std::filesystem::path puvodni = std::filesystem::current_path(chyba);
    std::filesystem::current_path(slozka);
    Zacni();
    if (!puvodni.empty()) std::filesystem::current_path(puvodni, chyba);
  }

  // The watch for a modal window, ended with this test function's application.
  QTimer* AzBudeOtevreno(std::function<void(QWidget*)> odpovez) {
    return testy::AzBudeOtevreno(prostredi_->Hlidani(), std::move(odpovez));
  }

  std::unique_ptr<Prostredi> prostredi_;
  // The windows of the application under test, by the names the pupil's
  // documentation uses.
  TForm1* Form1 = nullptr;
  TMestoForm* MestoForm = nullptr;
  TOvladaniForm* OvladaniForm = nullptr;
  TSeznamForm* SeznamForm = nullptr;
  TUpravaMestaForm* UpravaMestaForm = nullptr;
  TRychlostVokinaForm* RychlostVokinaForm = nullptr;
  TUlozeniForm* UlozeniForm = nullptr;
  TUrceniPodminkyForm* UrceniPodminkyForm = nullptr;
  TPocetOpakovaniForm* PocetOpakovaniForm = nullptr;
};

}  // namespace vokin::testy
