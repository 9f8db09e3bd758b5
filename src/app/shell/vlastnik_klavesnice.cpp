#include "app/shell/vlastnik_klavesnice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/shell/dekorace.h"
#include "app/shell/hlaform.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"
#include "vokin.h"

namespace vokin {

namespace {

// How long after the keyboard was handed back an activation of the main
// window that the pupil did not click for is the window manager's doing.
constexpr qint64 DobaPredavani = 1500;  // ms

bool JeModalni(const QObject* objekt) {
  if (!objekt->isWidgetType()) return false;
  const auto* okno = static_cast<const QWidget*>(objekt);
  return okno->isWindow() && okno->isModal();
}

}  // namespace

VlastnikKlavesnice::VlastnikKlavesnice(OknaAplikace& okna, Vokin& vokin) : okna_(okna), vokin_(vokin) {
  qApp->installEventFilter(this);
}

VlastnikKlavesnice::~VlastnikKlavesnice() { qApp->removeEventFilter(this); }

QWidget* VlastnikKlavesnice::Cil() const {
  TUpravaMestaForm* paleta = okna_.UpravaMestaForm.get();
  if (paleta_ && paleta->SBKlavesnice->isChecked() && paleta->isVisible()) return paleta;
  return okna_.OvladaniForm.get();
}

void VlastnikKlavesnice::PracujVPalete(bool paleta) {
  paleta_ = paleta;
  Vrat();
}

void VlastnikKlavesnice::Vrat() {
  ceka_ = false;
  if (QWidget* modalni = QApplication::activeModalWidget()) {
    // A modal still open keeps the keyboard, in front of every other window.
    if (modalni->isVisible()) {
      modalni->raise();
      modalni->activateWindow();
    }
    return;
  }
  // The pupil minimised the whole program: it stays so.
  if (JeMinimalizovane(okna_.Form1.get())) return;
  QWidget* cil = Cil();
  if (cil->isMinimized()) cil->showNormal();
  if (cil == okna_.OvladaniForm.get()) {
    okna_.OvladaniForm->VratNaRadek();
  } else {
    cil->raise();
    cil->activateWindow();
  }
}

void VlastnikKlavesnice::VratPozdeji() {
  if (ceka_) return;
  ceka_ = true;
  QTimer::singleShot(0, this, [this, g = generace_] {
    if (g == generace_) Vrat();
  });
}

void VlastnikKlavesnice::PoObnoveni() {
  predavani_.start();
  Vrat();
}

void VlastnikKlavesnice::Zrus() {
  ++generace_;
  ceka_ = false;
  predavani_.invalidate();
}

bool VlastnikKlavesnice::Predava() const {
  return predavani_.isValid() && predavani_.elapsed() < DobaPredavani && !QApplication::activeModalWidget();
}

bool VlastnikKlavesnice::Predej(QKeyEvent* event) {
  if (!Predava()) return false;
  QWidget* cil = Cil();
  Vrat();
  QWidget* prvek = cil == okna_.OvladaniForm.get() ? static_cast<QWidget*>(okna_.OvladaniForm->Radek) : cil;
  if (!prvek->isEnabled()) return false;
  QKeyEvent kopie(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                  static_cast<ushort>(event->count()));
  QApplication::sendEvent(prvek, &kopie);
  return true;
}

bool VlastnikKlavesnice::Krok(QObject* objekt, QEvent* event) {
  // Widgets only, so a key counts once.
  const auto* klavesa = static_cast<QKeyEvent*>(event);
  if (!objekt->isWidgetType() || klavesa->key() != Qt::Key_F8 || klavesa->modifiers() != Qt::NoModifier)
    return false;
  // A held F8 steps once per press.
  if (klavesa->isAutoRepeat()) return vokin_.Bezi();
  return vokin_.Krok();
}

bool VlastnikKlavesnice::eventFilter(QObject* objekt, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: return Krok(objekt, event);
    case QEvent::Show:
      // On a bare X server a window shown while another was being activated
      // can end up under it: a modal is raised once it is on the screen.
      if (JeModalni(objekt)) {
        auto* okno = static_cast<QWidget*>(objekt);
        QTimer::singleShot(0, okno, [okno] {
          if (okno->isVisible() && okno == QApplication::activeModalWidget()) {
            okno->raise();
            okno->activateWindow();
          }
        });
      }
      break;
    case QEvent::Hide:
      if (JeModalni(objekt) || qobject_cast<QMenu*>(objekt) != nullptr) {
        // The window manager now activates the window the box or menu
        // belonged to, the main window: overruled for a moment.
        predavani_.start();
        VratPozdeji();
      }
      break;
    case QEvent::MouseButtonPress:
      // A click is the pupil's own choice of window.
      predavani_.invalidate();
      // Working in the palette returns to the present.
      if (objekt->isWidgetType() && static_cast<QWidget*>(objekt)->window() == okna_.UpravaMestaForm.get())
        vokin_.DoPritomnosti();
      break;
    case QEvent::WindowActivate:
      // The main window and the city window take no typing: an activation
      // the pupil did not click for is overruled.
      if ((objekt == okna_.Form1.get() || objekt == okna_.MestoForm.get()) && Predava()) VratPozdeji();
      // The window the pupil last worked in, of the two that take keys.
      if (objekt == okna_.OvladaniForm.get()) paleta_ = false;
      if (objekt == okna_.UpravaMestaForm.get()) paleta_ = true;
      break;
    default: break;
  }
  return false;
}

}  // namespace vokin
