#pragma once
// The main window: an olive backdrop over the whole screen that carries the
// main menu. Everything the pupil works with lives in the tool windows.
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <filesystem>

#include "app/shell/rozvrzeni.h"
#include "vokin.h"

class QAction;
class QMenuBar;

namespace vokin {

class OknaAplikace;
class Pozadi;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  TForm1(Vokin& vokin, OknaAplikace& okna);

  // Start-up state and layout; runs when the main window is first shown.
  void FormShow();
  // Places the city window, palette, console and known-commands window.
  void RozmistiOkna();
  VstupRozvrzeni VstupProRozvrzeni() const;
  // The four top-level menus and every item in them (so their shortcuts too)
  // on or off.
  void PovolNabidky(bool povolit);

  // The remembered file names, Dotazovat and the start directory are the
  // core's document state (Vokin::dokument).

  Pozadi* Image1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* Projekt1 = nullptr;
  QAction* Novy = nullptr;
  QAction* Uloit1 = nullptr;
  QAction* Otevrit1 = nullptr;
  QAction* Konec1 = nullptr;
  QAction* Mesto1 = nullptr;
  QAction* Zniitzdi1 = nullptr;
  QAction* Zniitznaky2 = nullptr;
  QAction* Fixovat2 = nullptr;
  QAction* Obnovit2 = nullptr;
  QAction* Ulozit1 = nullptr;
  QAction* Nacist1 = nullptr;
  QAction* Nov2 = nullptr;
  QAction* Rychlost1 = nullptr;
  QAction* Napoveda1 = nullptr;
  QAction* Uebnicejazyka1 = nullptr;
  QAction* Sbrkapklad1 = nullptr;
  QAction* Oprogramu1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void VytvorMenu();
  void Rychlost1Click();
  void Sbirka1Click();
  void Konec1Click();

  Vokin& vokin_;
  OknaAplikace& okna_;
  bool zobrazeno_ = false;
  // The sizes the windows were last placed by.
  VstupRozvrzeni pouzityVstup_;
};

}  // namespace vokin
