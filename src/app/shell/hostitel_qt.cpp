/*
 * Implements the core's host callbacks by handing each one to the application's windows in
 * OknaAplikace. Message boxes and the repeat-count and condition dialogs open modal windows unless
 * a test has set the matching answer function. Pacing and redrawing go to the city window, and
 * state changes refresh the console, the list and the palette. Pripoj must have joined the windows
 * before any callback, because all but RidiciZmeneny use okna_ without a check.
 */
#include "app/shell/hostitel_qt.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/language/opakov.h"
#include "app/language/podminky.h"
#include "app/shell/hlaform.h"
#include "app/files/ulozeni.h"
#include "app/shell/okna_aplikace.h"
#include "app/shell/ovladani.h"
#include "app/shell/pohled_radku.h"
#include "app/shell/priblizeni.h"
#include "app/shell/seznam.h"
#include "app/shell/vlastnik_klavesnice.h"
#include "app/shell/zprava.h"
#include "cp1250.h"

namespace vokin {

Odpoved HostitelQt::Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) {
  // A test hook, when set, answers in place of the modal box; otherwise the core's text is
  // converted to UTF-8 for Qt.
  if (odpovedZpravy) return odpovedZpravy(druh, tlacitka, text);
  return UkazZpravu(okna_->Form1.get(), druh, tlacitka, QString::fromStdString(DoUtf8(text)));
}

Odpoved HostitelQt::ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                                   const std::vector<std::filesystem::path>& cesty, const Text& dodatek) {
  // The paths and the addition are joined into one UTF-8 text first, so a test hook receives,
  // after conversion back with ZUtf8, the same text the box would show.
  const std::string utf8 = TextSCestami(text, cesty, dodatek);
  if (odpovedZpravy) return odpovedZpravy(druh, tlacitka, ZUtf8(utf8));
  return UkazZpravu(okna_->Form1.get(), druh, tlacitka, QString::fromStdString(utf8));
}

int HostitelQt::PocetOpakovani() {
  if (odpovedPoctu) return odpovedPoctu();
  return okna_->PocetOpakovaniForm->Vyber();
}

Text HostitelQt::UrceniPodminky(const Text& popisek) {
  if (odpovedPodminky) return odpovedPodminky(popisek);
  return okna_->UrceniPodminkyForm->Vyber(popisek);
}

void HostitelQt::Prodleva() {
  // The hooks bracket the city window's pause: priProdleve before it starts and poProdleve after
  // it returns.
  if (priProdleve) priProdleve();
  okna_->MestoForm->Prodleva();
  if (poProdleve) poProdleve();
}

void HostitelQt::Udrzuj() { okna_->MestoForm->Udrzuj(); }

void HostitelQt::PripravBeh() { okna_->ObnovStav(); }

void HostitelQt::UkonciBeh() {
  // After a run, the controls are re-enabled and the keyboard goes back to its owner.
  okna_->ObnovStav();
  okna_->Klavesnice().Vrat();
}

void HostitelQt::NastavTitulek(const Text& titulek) {
  okna_->MestoForm->setWindowTitle(QString::fromStdString(DoUtf8(titulek)));
}

void HostitelQt::ZvyrazniRadek(int32_t radek) { okna_->OvladaniForm->Memo_Monitor->NastavBezici(radek); }

void HostitelQt::PrekresliPlatno() { okna_->MestoForm->Prekresli(); }

void HostitelQt::RozmerMestaZmenen() {
  // The start-up layout again, for the city window's new size.
  okna_->Priblizeni().Uplatni();
  okna_->Form1->RozmistiOkna();
}

void HostitelQt::PametZmenena() { okna_->OvladaniForm->ObnovPamet(); }

void HostitelQt::SeznamZmenen() { okna_->SeznamForm->ObnovSeznam(); }

void HostitelQt::RezimZmenen() { okna_->ObnovStav(); }

void HostitelQt::RidiciZmeneny() {
  // The windows are joined after the core: the speed dialog sets the
  // speed it shows while they are being made.
  if (okna_ && okna_->UpravaMestaForm) okna_->UpravaMestaForm->ObnovRidici();
}

void HostitelQt::UkazDialogSouboru(RezimDialogu rezim, const std::string& jmeno) {
  okna_->UlozeniForm->Otevri(rezim, QString::fromStdString(jmeno));
}

}  // namespace vokin
