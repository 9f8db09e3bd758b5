#pragma once
// Vokin without windows: the city, the language and the files wired together.
// The application and the terminal tool each own one and give it their host.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "city/fixace.h"
#include "city/historie.h"
#include "city/kresleni.h"
#include "city/mesto.h"
#include "city/pohled_zpet.h"
#include "city/ridici_prvky.h"
#include "city/robot.h"
#include "city/uprava.h"
#include "files/dokument.h"
#include "files/projekt_soubor.h"
#include "files/rezim_dialogu.h"
#include "hlidany_hostitel.h"
#include "hostitel.h"
#include "language/dispecer.h"
#include "language/pamet.h"
#include "language/vykonavac.h"

namespace vokin {

class Vokin {
  // First, so that every part is made with it.
  HlidanyHostitel hlidany_;

 public:
  explicit Vokin(Hostitel& hostitel);
  // Its parts drive one city and one memory: a copy would drive the original's.
  Vokin(const Vokin&) = delete;
  Vokin& operator=(const Vokin&) = delete;

  // The start-up state: a 10 x 10 empty city, robot home heading east, image
  // prepared and drawn, immediate mode, a new project without a question.
  void Start();

  // With dotazovat the pupil is asked first; false when the answer was no or
  // a run is in progress. Without an argument Dotazovat decides.
  bool VytvorNovyProjekt(bool dotazovat);
  // Refused (false) during a run, as the other entry points that change the
  // city; the palette's keyboard edits go to uprava directly and may edit
  // during a run.
  bool VytvorNoveMesto();
  bool ZnicitZdiVeMeste();
  bool ZnicitZnackyVeMeste();
  bool ZafixovatMesto();
  bool ObnovitMesto();
  // A run is in progress. Everything that changes the city, the program
  // memory or a file is then refused (returns false, changes nothing); the
  // run controls and the palette's keyboard edits stay allowed.
  bool Bezi() const { return vykonavac.Bezi(); }
  bool VytvorNovyProjekt() { return VytvorNovyProjekt(dokument.Dotazovat); }

  // The menu's file commands: the file dialog in its mode, the name box
  // holding the remembered name (saves) or the kind's mask (loads).
  void Ulozit() { OtevriDialog(RezimDialogu::UlozeniProjektu); }
  void Otevrit() { OtevriDialog(RezimDialogu::NacteniProjektu); }
  void UlozitMesto() { OtevriDialog(RezimDialogu::UlozeniMesta); }
  void NacistMesto() { OtevriDialog(RezimDialogu::NacteniMesta); }

  // The file dialog's accept with the name typed in its name box and the
  // folder it shows: the name check, the default extension, the remembered
  // name, the path below the folder, the refusal of special files, the
  // overwrite question, then the save or load. True when the dialog closes.
  bool PrijmiJmeno(RezimDialogu rezim, const std::filesystem::path& slozka, const std::string& jmeno);

  // Each shows its own error box and returns false when nothing changed.
  // The name is used as given (no default extension; relative to the current
  // directory), the remembered names stay.
  bool UlozMesto(const std::filesystem::path& cesta);
  bool NactiMesto(const std::filesystem::path& cesta);
  bool UlozProjekt(const std::filesystem::path& cesta);
  bool NactiProjekt(const std::filesystem::path& cesta);
  // The same in memory, for a host without a file system of its own (the
  // browser): the bytes are those of the files, a damaged one gives the same
  // box and changes nothing. A save to bytes counts as saved; nullopt during
  // a run.
  std::optional<std::string> UlozMestoDoBajtu();
  std::optional<std::string> UlozProjektDoBajtu();
  bool NactiMestoZBajtu(std::string_view bajty);
  bool NactiProjektZBajtu(std::string_view bajty);

  // Whether closing would lose work changed since the last save, load or new
  // project or city.
  bool NeulozenaPrace() const;
  // Closing: asks before losing unsaved work; true when Vokin may end.
  bool MuzeSkoncit();

  // A typed line; it first returns to the present and ends the highlight a
  // run cut short left.
  void ZpracujRadek(const Text& radek);

  // The pause button down or up. While a run is paused the city window's
  // caption says so; releasing it returns to the present.
  void NastavPauzu(bool dole);
  // The stop button: the run ends at its next line, the present is shown.
  void Zastav();
  // One more built-in action of a paused run (its drawing, messages and
  // line; the robot drawn also in the fastest mode), then paused again; in
  // a loop without actions, up to the next action or "Zamrzl!". False, and
  // nothing changes, when no run is paused.
  bool Krok();

  // The way back through the last watched run (after it, or while it is
  // paused): moves the shown step by o (LONG_MIN / LONG_MAX: the start /
  // the end of the kept history), showing the city after that step and its
  // line. False when there is no history to show. The model never changes.
  bool PosunVHistorii(long o);
  // The present shown again (the city, its caption and line).
  void DoPritomnosti();
  // The shown step; nullopt while the present is shown.
  std::optional<ZobrazenyKrok> ZobrazenaMinulost() const { return pohledZpet_.Zobrazeny(); }
  // What the city window shows: the present's canvas or the past step's.
  const Platno& ZobrazenyObraz() const;
  // The newest records kept (tests set few).
  void NastavDelkuHistorie(size_t zaznamu) { historie.NastavKapacitu(zaznamu); }
  // Error boxes shown so far: a line that raised the count was answered by one.
  long PocetChyb() const { return hlidany_.PocetChyb(); }

  // The host given, seen through the counting of error boxes.
  Hostitel& hostitel;
  Dokument dokument;
  Mesto mesto;
  RidiciPrvky ridici;
  Pamet pamet;
  KresleniMesta kresleni;
  HistorieBehu historie;
  UpravaMesta uprava;
  FixaceMesta fixace;
  Robot robot;
  Vykonavac vykonavac;
  Dispecer dispecer;

 private:
  // The action, unless a run is in progress (false then).
  template <typename Akce>
  bool MimoBeh(Akce akce);
  void OtevriDialog(RezimDialogu rezim);
  // The caption and line the host shows over the present's: the past step,
  // or the pause of a run.
  void ObnovPrekryti();
  // What a load takes over once the bytes parsed.
  void PrevezmiMesto(const Mesto& nove);
  void PrevezmiProjekt(Projekt&& projekt);

  PohledZpet pohledZpet_{historie};
};

}  // namespace vokin
