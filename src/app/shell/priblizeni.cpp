/*
 * Holds the zoom of the city window and applies it to the city window, the console and the list
 * together. The zoom the pupil chose is read from the settings at construction and saved on every
 * accepted change. The zoom actually applied may be lower while the layout cannot fit the chosen
 * one. An application-wide event filter turns Ctrl-key zoom shortcuts into requests to grow,
 * shrink or reset, and each request is checked against the layout before it takes effect.
 */
#include "app/shell/priblizeni.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <algorithm>

#include "app/city/mestoform.h"
#include "app/shell/hlaform.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"
#include "app/shell/rozvrzeni.h"
#include "app/shell/seznam.h"

namespace vokin {

namespace {

const char* const KlicPriblizeni = "mesto/priblizeni";

QSettings Nastaveni() { return QSettings(QStringLiteral("vokin"), QStringLiteral("vokin")); }

}  // namespace

PovelPriblizeni PovelKlavesy(int klavesa, Qt::KeyboardModifiers modifikatory) {
  // Shift stays allowed: a US keyboard gives + as Shift+=.
  const Qt::KeyboardModifiers ostatni = modifikatory & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  // Alt or Meta together with Ctrl, or no Ctrl at all, is not a zoom key.
  if (ostatni != Qt::ControlModifier) return PovelPriblizeni::Zadny;
  switch (klavesa) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return PovelPriblizeni::Vetsi;
    case Qt::Key_Minus: return PovelPriblizeni::Mensi;
    case Qt::Key_0:
    case Qt::Key_Eacute: return PovelPriblizeni::Puvodni;
    default: return PovelPriblizeni::Zadny;
  }
}

PriblizeniMesta::PriblizeniMesta(OknaAplikace& okna) : okna_(okna) {
  bool cislo = false;
  const int ulozene = Nastaveni().value(QLatin1String(KlicPriblizeni)).toInt(&cislo);
  // A stored value that is not a number leaves the default. A stored 99 is clamped to Nejvetsi.
  if (cislo) zvolene_ = std::clamp(ulozene, Nejmensi, Nejvetsi);
  qApp->installEventFilter(this);
}

bool PriblizeniMesta::Vejde(int meritko) const {
  // The smallest zoom is always accepted, without asking the layout.
  if (meritko == Nejmensi) return true;
  VstupRozvrzeni vstup = okna_.Form1->VstupProRozvrzeni();
  // The frame the window manager draws stays as it is around the new size.
  vstup.mesto += okna_.MestoForm->VelikostPriMeritku(meritko) - okna_.MestoForm->size();
  return RozvrzeniSeVejde(vstup);
}

void PriblizeniMesta::Nastav(int meritko) {
  meritko_ = meritko;
  okna_.MestoForm->NastavMeritko(meritko);
  okna_.OvladaniForm->NastavMeritko(meritko);
  okna_.SeznamForm->NastavMeritko(meritko);
}

void PriblizeniMesta::Uplatni() {
  int meritko = zvolene_;
  while (meritko > Nejmensi && !Vejde(meritko)) --meritko;
  Nastav(meritko);
}

bool PriblizeniMesta::Zvol(int meritko) {
  if (meritko < Nejmensi || meritko > Nejvetsi || !Vejde(meritko)) return false;
  zvolene_ = meritko;
  Nastaveni().setValue(QLatin1String(KlicPriblizeni), meritko);
  Nastav(meritko);
  // The windows are placed again for the new sizes.
  okna_.Form1->RozmistiOkna();
  return true;
}

bool PriblizeniMesta::eventFilter(QObject* objekt, QEvent* event) {
  // Widgets only: a key reaches the window's handle first, then the widget.
  if (event->type() != QEvent::KeyPress || !objekt->isWidgetType()) return false;
  const auto* klavesa = static_cast<QKeyEvent*>(event);
  switch (PovelKlavesy(klavesa->key(), klavesa->modifiers())) {
    case PovelPriblizeni::Zadny: return false;
    // Counted from the zoom in use, not the one chosen. With 3 chosen but 2 applied, Ctrl+Plus
    // asks for 3.
    case PovelPriblizeni::Vetsi: Zvol(meritko_ + 1); break;
    case PovelPriblizeni::Mensi: Zvol(meritko_ - 1); break;
    case PovelPriblizeni::Puvodni: Zvol(Nejmensi); break;
  }
  // Taken, so it reaches no parent a second time.
  return true;
}

}  // namespace vokin
