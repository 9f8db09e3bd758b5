#include "app/shell/ovladani.h"

#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <optional>
#include <utility>

#include "app/shell/okna.h"
#include "app/shell/pohled_radku.h"
#include "app/shell/validator_radku.h"
#include "cp1250.h"
#include "language/psany_radek.h"

namespace vokin {

namespace {
constexpr int DobaZvyrazneni = 300;  // ms of red on the command line
}

TOvladaniForm::TOvladaniForm(Vokin& vokin) : QWidget(nullptr, NastrojoveOkno()), vokin_(vokin) {
  setObjectName(QStringLiteral("OvladaniForm"));
  setWindowTitle(QStringLiteral("Nové příkazy"));
  resize(540, 381);

  Memo_Monitor = new PohledRadku(vokin_.Pamet().Radky(), this);
  Memo_Monitor->setObjectName(QStringLiteral("Memo_Monitor"));
  Memo_Monitor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo_Monitor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo_Monitor->installEventFilter(this);

  Radek = new QLineEdit(this);
  Radek->setObjectName(QStringLiteral("Radek"));
  auto* validator = new ValidatorRadku(Radek);
  // Typed once the paste has fully returned to the command line: a line may
  // start a run or open a dialog.
  validator->priProgramu = [this](const QString& text) {
    if (cekajiciProgram_.isNull()) {
      QTimer::singleShot(0, this, [this] { NapisProgram(std::exchange(cekajiciProgram_, QString())); });
    }
    cekajiciProgram_ = text;
  };
  Radek->setValidator(validator);
  Radek->installEventFilter(this);
  normalniPaleta_ = Radek->palette();
  connect(Radek, &QLineEdit::returnPressed, this, &TOvladaniForm::RadekKeyPress);
  // A paste the command line refuses (a tab or another control character).
  connect(Radek, &QLineEdit::inputRejected, this, [this] {
    if (cekajiciProgram_.isNull()) UpozorniNaRadek(ClenUpozorneni::Memo);
  });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(DobaZvyrazneni);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TOvladaniForm::Timer1Timer);

  NastavMeritko(1);
}

void TOvladaniForm::NastavMeritko(int meritko) {
  meritko_ = meritko;
  QFont pismo = font();
  pismo.setPixelSize(14 * meritko);
  pismo.setBold(true);
  setFont(pismo);
  QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  pevne.setPixelSize(13 * meritko);
  pevne.setFixedPitch(true);
  Memo_Monitor->setFont(pevne);
  Memo_Monitor->Obnov(false);
  FormResize();
}

void TOvladaniForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TOvladaniForm::FormResize() {
  const int w = width();
  const int h = height();
  const int vyskaRadku = 20 * meritko_;
  Radek->setGeometry(5, h - vyskaRadku - 5, w - 10, vyskaRadku);
  Memo_Monitor->setGeometry(5, 5, w - 10, h - vyskaRadku - 15);
}

void TOvladaniForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TOvladaniForm::FormActivate() {
  if (Radek->isEnabled()) Radek->setFocus();
}

bool TOvladaniForm::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == Radek && event->type() == QEvent::KeyPress) {
    const auto* klavesa = static_cast<QKeyEvent*>(event);
    if (klavesa->modifiers() == Qt::NoModifier && KlavesaRadku(klavesa->key())) return true;
  }
  if (objekt == Memo_Monitor && event->type() == QEvent::KeyPress) {
    auto* klavesa = static_cast<QKeyEvent*>(event);
    // Typed characters never reach the memo; moving and copying still work.
    const bool ovladani = klavesa->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!klavesa->text().isEmpty() && !ovladani) {
      UpozorniNaRadek(ClenUpozorneni::Memo);
      return true;
    }
  }
  return QWidget::eventFilter(objekt, event);
}

void TOvladaniForm::RadekKeyPress() {
  const QByteArray utf8 = Radek->text().toUtf8();
  // The same gate as the terminal tool's: a line it refuses never reaches
  // the core; it stays for the pupil to mend, the line flashes red.
  const PsanyRadek psany = PripravPsanyRadek(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  if (psany.vada != VadaRadku::Zadna) {
    UpozorniNaRadek(ClenUpozorneni::Memo);
    return;
  }
  historie_.Pridej(psany.radek);
  // The line is emptied however the dispatcher returns (after a run, after
  // an error box, or by an exception).
  struct Vyprazdni {
    QLineEdit* radek;
    ~Vyprazdni() { radek->clear(); }
  } vyprazdni{Radek};
  vokin_.ZpracujRadek(psany.radek);
}

bool TOvladaniForm::KlavesaRadku(int klavesa) {
  std::optional<Text> radek;
  switch (klavesa) {
    case Qt::Key_Up: {
      const QByteArray utf8 = Radek->text().toUtf8();
      radek = historie_.Nahoru(ZUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))));
      break;
    }
    case Qt::Key_Down: radek = historie_.Dolu(); break;
    case Qt::Key_Escape:
      historie_.Zpet();
      radek = Text();
      break;
    default: return false;
  }
  if (radek) Radek->setText(QString::fromStdString(DoUtf8(*radek)));
  return true;
}

void TOvladaniForm::NapisProgram(const QString& text) {
  // Converted as typing converts it: capitals, no character Windows-1250 lacks.
  const QByteArray utf8 = UpravPsanyText(text).toUtf8();
  const Vlozeni vlozeni = fronta_.Pridej(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  if (vlozeni.vadnyRadek != 0) {
    // A tab or another control character: refused whole, as a one-line paste.
    UpozorniNaRadek(ClenUpozorneni::Memo);
    return;
  }
  Radek->setText(QString::fromStdString(vlozeni.zbytek));
  const Napsano napsano = fronta_.Napis(vokin_, [this](const Text& radek) { historie_.Pridej(radek); });
  if (napsano.konec == KonecPsani::Chyba && !napsano.prvniNenapsany.empty()) {
    Radek->setText(QString::fromStdString(DoUtf8(napsano.prvniNenapsany)));
  } else if (napsano.konec == KonecPsani::Stop) {
    Radek->clear();
  }
}

void TOvladaniForm::UpozorniNaRadek(ClenUpozorneni clen) {
  if (clen == ClenUpozorneni::Okno) {
    // The console may be minimized; the pupil is sent to it all the same.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
  }
  if (Radek->isEnabled()) Radek->setFocus();

  QPalette cervena = normalniPaleta_;
  cervena.setColor(QPalette::Base, Qt::red);
  Radek->setPalette(cervena);
  // Show it now, also in the middle of a run.
  repaint();
  // Quick repeated keys do not prolong the red.
  if (!Timer1->isActive()) Timer1->start();
}

void TOvladaniForm::Timer1Timer() {
  Radek->setPalette(normalniPaleta_);
  Timer1->stop();
}

bool TOvladaniForm::RadekZvyraznen() const { return Radek->palette().color(QPalette::Base) == Qt::red; }

void TOvladaniForm::ObnovPamet() {
  // The newest line in view, as the pupil has just typed it.
  Memo_Monitor->Obnov(true);
}

void TOvladaniForm::VratNaRadek() {
  activateWindow();
  if (Radek->isEnabled()) Radek->setFocus();
}

}  // namespace vokin
