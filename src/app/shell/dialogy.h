#pragma once
// What the small modal dialogs share: the frame, the "OK" button and the
// centred modal showing.
#include <QPointer>
#include <QRect>
#include <QWidget>

class QDialog;
class QEvent;
class QPushButton;
class QScrollBar;

namespace vokin {

// Dialog frame without border icons, in front of the tool windows.
Qt::WindowFlags DialogoveOkno();
// The "&OK" button that closes its dialog.
QPushButton* TlacitkoOk(QDialog* dialog, const QRect& misto);
// Centred on the screen once its size is known, every time; modal; returns
// when the dialog closes. The keyboard's owner then gives the keyboard back.
void UkazModalne(QDialog* dialog);

// Enter or Esc pressed in the dialog's chooser: both close it with the
// current choice.
bool JeZavreniKlavesou(const QEvent* event);
// The keys of a horizontal scroll bar: Left and PgUp lower the position,
// Right and PgDn raise it, Home and End go to the ends. True when the key
// was one of them and has moved the bar.
bool PosunKlavesou(QScrollBar* lista, const QEvent* event);

}  // namespace vokin
