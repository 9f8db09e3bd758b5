#include "app/shell/ovladani.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

#include "app/shell/okna.h"
#include "app/shell/validator_radku.h"
#include "cp1250.h"

namespace vokin {

namespace {
constexpr int DobaZvyrazneni = 300;  // ms of red on the command line
}

TOvladaniForm::TOvladaniForm(Vokin& vokin) : QWidget(nullptr, NastrojoveOkno()), vokin_(vokin) {
  setObjectName(QStringLiteral("OvladaniForm"));
  setWindowTitle(QStringLiteral("Nové příkazy"));
  QFont pismo = font();
  pismo.setPixelSize(14);
  pismo.setBold(true);
  setFont(pismo);
  resize(540, 381);

  Memo_Monitor = new QPlainTextEdit(this);
  Memo_Monitor->setObjectName(QStringLiteral("Memo_Monitor"));
  QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  pevne.setPixelSize(13);
  pevne.setFixedPitch(true);
  Memo_Monitor->setFont(pevne);
  Memo_Monitor->setReadOnly(true);
  Memo_Monitor->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo_Monitor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo_Monitor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo_Monitor->installEventFilter(this);

  Radek = new QLineEdit(this);
  Radek->setObjectName(QStringLiteral("Radek"));
  Radek->setValidator(new ValidatorRadku(Radek));
  normalniPaleta_ = Radek->palette();
  connect(Radek, &QLineEdit::returnPressed, this, &TOvladaniForm::RadekKeyPress);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(DobaZvyrazneni);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TOvladaniForm::Timer1Timer);

  FormResize();
}

void TOvladaniForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TOvladaniForm::FormResize() {
  const int w = width();
  const int h = height();
  Radek->setGeometry(5, h - 25, w - 10, 20);
  Memo_Monitor->setGeometry(5, 5, w - 10, h - 35);
}

void TOvladaniForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TOvladaniForm::FormActivate() {
  if (Radek->isEnabled()) Radek->setFocus();
}

bool TOvladaniForm::eventFilter(QObject* objekt, QEvent* event) {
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
  // The line is emptied however the dispatcher returns (after a run, after
  // an error box, or by an exception).
  struct Vyprazdni {
    QLineEdit* radek;
    ~Vyprazdni() { radek->clear(); }
  } vyprazdni{Radek};
  vokin_.ZpracujRadek(ZUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))));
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
  const std::vector<Text>& radky = vokin_.pamet.Radky();
  if (radky == zobrazeno_) {
    // Nothing to change.
  } else if (zobrazeno_.empty() || radky.empty()) {
    QStringList vse;
    vse.reserve(static_cast<qsizetype>(radky.size()));
    for (const Text& r : radky) vse << QString::fromStdString(DoUtf8(r));
    Memo_Monitor->setPlainText(vse.join(QLatin1Char('\n')));
  } else {
    // Lines [od, staryKonec) of the shown text become [od, novyKonec) of the memory.
    const auto stare = static_cast<qsizetype>(zobrazeno_.size());
    const auto nove = static_cast<qsizetype>(radky.size());
    qsizetype od = 0;
    while (od < stare && od < nove && zobrazeno_[static_cast<size_t>(od)] == radky[static_cast<size_t>(od)]) ++od;
    qsizetype konec = 0;
    while (konec < stare - od && konec < nove - od &&
           zobrazeno_[static_cast<size_t>(stare - 1 - konec)] == radky[static_cast<size_t>(nove - 1 - konec)]) {
      ++konec;
    }
    QStringList vlozit;
    for (qsizetype i = od; i < nove - konec; ++i) vlozit << QString::fromStdString(DoUtf8(radky[static_cast<size_t>(i)]));
    QTextDocument* dokument = Memo_Monitor->document();
    QTextCursor kurzor(dokument);
    const qsizetype staryKonec = stare - konec;
    if (od < stare) {
      kurzor.setPosition(dokument->findBlockByNumber(static_cast<int>(od)).position());
    } else {
      kurzor.movePosition(QTextCursor::End);
    }
    if (staryKonec > od) {
      const QTextBlock posledni = dokument->findBlockByNumber(static_cast<int>(staryKonec - 1));
      kurzor.setPosition(posledni.position() + posledni.length() - 1, QTextCursor::KeepAnchor);
    }
    QString text = vlozit.join(QLatin1Char('\n'));
    if (vlozit.isEmpty()) {
      // Whole lines go: their line break too.
      if (staryKonec < stare) {
        kurzor.setPosition(dokument->findBlockByNumber(static_cast<int>(staryKonec)).position(), QTextCursor::KeepAnchor);
      } else {
        const int zacatek = kurzor.selectionStart() - 1;
        const int konecVyberu = kurzor.selectionEnd();
        kurzor.setPosition(zacatek);
        kurzor.setPosition(konecVyberu, QTextCursor::KeepAnchor);
      }
    } else if (staryKonec == od) {
      // Only new lines: they need a line break of their own.
      text = od < stare ? text + QLatin1Char('\n') : QLatin1Char('\n') + text;
    }
    kurzor.insertText(text);
  }
  zobrazeno_ = radky;
  // The newest line in view, as the pupil has just typed it.
  Memo_Monitor->moveCursor(QTextCursor::End);
  Memo_Monitor->ensureCursorVisible();
}

void TOvladaniForm::VratNaRadek() {
  activateWindow();
  if (Radek->isEnabled()) Radek->setFocus();
}

}  // namespace vokin
