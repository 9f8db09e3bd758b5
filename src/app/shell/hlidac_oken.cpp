#include "app/shell/hlidac_oken.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/shell/dekorace.h"
#include "app/shell/hlaform.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/vlastnik_klavesnice.h"

namespace vokin {

HlidacOken::HlidacOken(OknaAplikace& okna) : okna_(okna) {
  qApp->installEventFilter(this);
  qApp->installNativeEventFilter(this);
}

HlidacOken::~HlidacOken() {
  qApp->removeNativeEventFilter(this);
  qApp->removeEventFilter(this);
}

namespace {

bool JeSchovane(const QWidget* okno) { return okno->isVisible() && JeMinimalizovane(okno); }

// Where Qt has not learnt that the window was minimised, showing it normal
// would do nothing: it is first set minimised on Qt's side too.
void Vrat(QWidget* okno) {
  if (!okno->isMinimized()) okno->setWindowState(okno->windowState() | Qt::WindowMinimized);
  okno->showNormal();
  okno->raise();
}

}  // namespace

void HlidacOken::VratSkryta() {
  ceka_ = false;
  if (QWidget* modalni = QApplication::activeModalWidget()) {
    if (JeSchovane(modalni)) {
      Vrat(modalni);
      modalni->activateWindow();
    }
    return;
  }
  if (JeSchovane(okna_.Form1.get())) return;
  bool vraceno = false;
  for (const PopisOkna& popis : okna_.Popisy()) {
    if (popis.vraciSe && popis.vazba == Vazba::Skupina && JeSchovane(popis.okno)) {
      Vrat(popis.okno);
      vraceno = true;
    }
  }
  // The pupil was typing: the window that came back must not take the keys.
  if (vraceno) okna_.Klavesnice().PoObnoveni();
}

void HlidacOken::HlavniZmenilo() {
  const bool minimalizovano = okna_.Form1->isMinimized();
  if (minimalizovano == hlavniMinimalizovano_) return;
  hlavniMinimalizovano_ = minimalizovano;
  // A window manager may or may not take the group's windows along by
  // itself; the application is minimised and restored as a whole.
  for (const PopisOkna& popis : okna_.Popisy()) {
    if (popis.vazba != Vazba::Skupina || !popis.okno->isVisible()) continue;
    if (minimalizovano) {
      if (!JeMinimalizovane(popis.okno)) popis.okno->showMinimized();
    } else if (JeSchovane(popis.okno)) {
      Vrat(popis.okno);
    }
  }
}

bool HlidacOken::eventFilter(QObject* objekt, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
      // On X the native filter below sees every key and click once; here a
      // key passes each widget it propagates through.
      if (objekt->isWidgetType() && !nativni_) VratSkryta();
      break;
    case QEvent::WindowStateChange:
      if (objekt == okna_.Form1.get()) QTimer::singleShot(0, this, &HlidacOken::HlavniZmenilo);
      break;
    default: break;
  }
  return false;
}

bool HlidacOken::nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) {
  // Qt drops the input of a window blocked by a modal dialog before any
  // event filter sees it; the X server's events still say the pupil clicked
  // or typed into a Vokin window.
  const auto vstup = DruhVstupuX(typ, zprava);
  if (!vstup) return false;
  nativni_ = true;
  if (!ceka_ && *vstup) {
    ceka_ = true;
    QTimer::singleShot(0, this, &HlidacOken::VratSkryta);
  }
  return false;
}

RovnaniOken::RovnaniOken(OknaAplikace& okna) : QObject(okna.Form1.get()), okna_(okna) {
  okna_.Form1->winId();
  okna_.Form1->windowHandle()->installEventFilter(this);
}

bool RovnaniOken::eventFilter(QObject* objekt, QEvent* event) {
  QWindow* hlavni = okna_.Form1->windowHandle();
  if (event->type() == QEvent::Expose && objekt == hlavni && hlavni->isExposed()) {
    hlavni->removeEventFilter(this);
    // Bottom to top, as they are raised.
    for (const PopisOkna& popis : okna_.Popisy()) {
      if (popis.vazba == Vazba::Skupina && popis.okno->isVisible()) popis.okno->raise();
    }
  }
  return false;
}

}  // namespace vokin
