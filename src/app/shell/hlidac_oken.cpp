#include "app/shell/hlidac_oken.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/shell/dekorace.h"
#include "app/shell/hlaform.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"
#include "app/shell/seznam.h"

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
  for (QWidget* okno : std::initializer_list<QWidget*>{okna_.MestoForm.get(), okna_.UpravaMestaForm.get()}) {
    if (JeSchovane(okno)) Vrat(okno);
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
    case QEvent::Expose:
      if (!hlavniVystaveno_ && objekt == okna_.Form1->windowHandle() && okna_.Form1->windowHandle()->isExposed()) {
        hlavniVystaveno_ = true;
        // Bottom to top, as they are raised.
        for (QWidget* okno : std::initializer_list<QWidget*>{okna_.OvladaniForm.get(), okna_.SeznamForm.get(),
                                                             okna_.UpravaMestaForm.get(), okna_.MestoForm.get()}) {
          OznamNadrazene(okno, okna_.Form1.get());
          if (okno->isVisible()) okno->raise();
        }
      }
      break;
    default:
      break;
  }
  return false;
}

bool HlidacOken::nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) {
  // Qt drops the input of a window blocked by a modal dialog before any
  // event filter sees it; the X server's events still say the pupil clicked
  // or typed into a Vokin window.
  if (typ != "xcb_generic_event_t") return false;
  nativni_ = true;
  const auto druh = static_cast<xcb_generic_event_t*>(zprava)->response_type & 0x7F;
  if (!ceka_ && (druh == XCB_BUTTON_PRESS || druh == XCB_KEY_PRESS)) {
    ceka_ = true;
    QTimer::singleShot(0, this, &HlidacOken::VratSkryta);
  }
  return false;
}

}  // namespace vokin
