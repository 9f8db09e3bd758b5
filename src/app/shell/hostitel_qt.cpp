#include "app/shell/hostitel_qt.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/language/opakov.h"
#include "app/language/podminky.h"
#include "app/shell/hlaform.h"
#include "app/shell/ovladani.h"
#include "app/shell/seznam.h"
#include "app/shell/zprava.h"
#include "cp1250.h"

namespace vokin {

Odpoved HostitelQt::Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) {
  if (odpovedZpravy) return odpovedZpravy(druh, tlacitka, text);
  return UkazZpravu(QApplication::activeWindow(), druh, tlacitka,
                    QString::fromStdString(DoUtf8(text)));
}

int HostitelQt::PocetOpakovani() {
  if (odpovedPoctu) return odpovedPoctu();
  return PocetOpakovaniForm->Vyber();
}

Text HostitelQt::UrceniPodminky(const Text& popisek) {
  if (odpovedPodminky) return odpovedPodminky(popisek);
  return UrceniPodminkyForm->Vyber(popisek);
}

void HostitelQt::Prodleva() {
  if (priProdleve) priProdleve();
  MestoForm->Prodleva();
}

void HostitelQt::Udrzuj() { QCoreApplication::processEvents(); }

void HostitelQt::PripravBeh() {
  OvladaniForm->NastavBeh(true);
  Form1->NastavBeh(true);
  UpravaMestaForm->NastavBeh(true);
}

void HostitelQt::UkonciBeh() {
  UpravaMestaForm->NastavBeh(false);
  Form1->NastavBeh(false);
  // Last, so the console and its command line end up with the keyboard.
  OvladaniForm->NastavBeh(false);
}

void HostitelQt::NastavTitulek(const Text& titulek) {
  MestoForm->setWindowTitle(QString::fromStdString(DoUtf8(titulek)));
}

void HostitelQt::PrekresliPlatno() { MestoForm->Prekresli(); }

void HostitelQt::PametZmenena() { OvladaniForm->ObnovPamet(); }

void HostitelQt::SeznamZmenen() { SeznamForm->ObnovSeznam(); }

void HostitelQt::RezimZmenen() { Form1->ObnovMenu(); }

}  // namespace vokin
