#include "app/shell/aplikace.h"

#include <QScreen>

#include "app/city/medit.h"
#include "app/city/mestoform.h"
#include "app/city/rychl.h"
#include "app/files/ulozeni.h"
#include "app/language/opakov.h"
#include "app/language/podminky.h"
#include "app/shell/hlaform.h"
#include "app/shell/ovladani.h"
#include "app/shell/seznam.h"

namespace vokin {

namespace {

template <typename T>
void Zrus(T*& okno) {
  delete okno;
  okno = nullptr;
}

bool Nastaveno(const char* promenna) { return promenna != nullptr && *promenna != '\0'; }

}  // namespace

Aplikace::Aplikace() : vokin_(hostitel_) {
  // The order of creation is the order the windows rely on one another.
  Form1 = new TForm1(vokin_);
  MestoForm = new TMestoForm(vokin_);
  OvladaniForm = new TOvladaniForm(vokin_);
  SeznamForm = new TSeznamForm(vokin_);
  UpravaMestaForm = new TUpravaMestaForm(vokin_);
  RychlostVokinaForm = new TRychlostVokinaForm(vokin_);
  UlozeniForm = new TUlozeniForm();
  UrceniPodminkyForm = new TUrceniPodminkyForm();
  PocetOpakovaniForm = new TPocetOpakovaniForm();
}

Aplikace::~Aplikace() {
  Zrus(PocetOpakovaniForm);
  Zrus(UrceniPodminkyForm);
  Zrus(UlozeniForm);
  Zrus(RychlostVokinaForm);
  Zrus(UpravaMestaForm);
  Zrus(SeznamForm);
  Zrus(OvladaniForm);
  Zrus(MestoForm);
  Zrus(Form1);
}

void Aplikace::Spust() {
  // Where no window manager maximizes (a bare X server), the main window
  // still covers the screen.
  Form1->setGeometry(Form1->screen()->availableGeometry());
  Form1->showMaximized();
}

const char* VolbaPlatformy(const char* waylandDisplay, const char* display, const char* qtQpaPlatform) {
  if (Nastaveno(qtQpaPlatform)) return nullptr;
  if (Nastaveno(waylandDisplay) && Nastaveno(display)) return "xcb";
  return nullptr;
}

}  // namespace vokin
