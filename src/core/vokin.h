#pragma once
// Vokin without windows: the city, the language and the files wired together.
// The application, the terminal tools and the page each own one and give it
// their host.
//
// Its parts are its own. The outside reads them through const views and
// changes them only through the calls below: the run controls and the
// palette act at any time, everything else is refused during a run (returns
// false and changes nothing), whichever window, page or tool hands it in.
#include <chrono>
#include <cstdint>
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
#include "rezim_dialogu.h"
#include "files/soubor.h"
#include "hlidany_hostitel.h"
#include "hostitel.h"
#include "language/dispecer.h"
#include "language/pamet.h"
#include "language/vykonavac.h"

namespace vokin {

// What the owner decides once, when it makes its Vokin.
struct VolbyVokina {
  // The city drawn onto the canvas. vokin-run and the class check draw
  // nothing; the caption is still kept.
  bool kreslit = true;
  // A run is stopped, as the stop button stops it, once it has performed
  // more built-in actions than this (vokin-run's --max-actions); 0: never.
  int64_t limitAkci = 0;
  // Where a person watches the run: a frozen run is reported only once it
  // has also lasted this long, so the pupil can still pause or stop it.
  std::chrono::milliseconds nejkratsiZamrznuti{0};
  // What the windows and the page give it.
  static constexpr std::chrono::milliseconds SledovaneZamrznuti{2000};
  // What names the file commands take: regular files only (the windows, the
  // page), or pipes and devices too, as streams (vokin-run).
  Pristup pristup = Pristup::JenSoubory;
};

// The palette's edits of the robot's field and place.
enum class UpravaPalety : uint8_t {
  PolozZnacku,   // one mark put (not on a wall)
  ZvedniZnacku,  // one mark picked up (not on a wall)
  DevetZnacek,   // nine marks on or off
  PrepniZed,     // a wall on or off
  Posun,         // the robot moved one field (kolik: the heading 1..4), turning not
  Znacky,        // kolik marks put one at a time (the digit keys)
};

class Vokin {
 public:
  explicit Vokin(Hostitel& hostitel, VolbyVokina volby = {});
  // Its parts drive one city and one memory: a copy would drive the original's.
  Vokin(const Vokin&) = delete;
  Vokin& operator=(const Vokin&) = delete;

  // ---- What the outside reads.

  const vokin::Mesto& Mesto() const { return mesto_; }
  // The program memory and the known-command list.
  const vokin::Pamet& Pamet() const { return pamet_; }
  // The remembered names, the start directory, what the last save left.
  const vokin::Dokument& Dokument() const { return dokument_; }
  // Stop, pause, fastest mode, speed, as the run reads them.
  const RidiciPrvky& Ridici() const { return ridici_; }
  // The city's picture (empty when Vokin draws nothing).
  const Platno& Obraz() const { return kresleni_.Obraz(); }

  // A run is in progress: everything but the run controls and the palette
  // is refused.
  bool Bezi() const { return vykonavac_.Bezi(); }
  // Teaching a definition; the indentation of its next line (0 outside).
  bool Uci() const { return dispecer_.Uci(); }
  int16_t Rezim() const { return dispecer_.Rezim(); }
  // Saving the project is offered outside teaching only.
  bool UlozitPovoleno() const { return dispecer_.UlozitPovoleno(); }
  // Lines processed by the last run.
  int64_t PocetKroku() const { return vykonavac_.PocetKroku(); }
  // The memory line of the last run's latest built-in action (-1: none).
  int32_t RadekAkce() const { return vykonavac_.RadekAkce(); }
  // The last run was stopped by the action limit of VolbyVokina.
  bool Preruseno() const { return hlidany_.Preruseno(); }
  // Error boxes shown so far: a line that raised the count was answered by one.
  long PocetChyb() const { return hlidany_.PocetChyb(); }
  // Whether closing would lose work changed since the last save, load or new
  // project or city.
  bool NeulozenaPrace() const;

  // ---- The run controls: they act during a run too, and tell the host
  // (RidiciZmeneny), so every window showing them follows.

  // The stop button: the run ends after its current line; the pause is released.
  void Zastav();
  void NastavPauzu(bool zapnout);
  // The fastest-mode button; a run's end releases it and gives the speed back.
  void NastavNejrychlejsi(bool zapnout);
  // 1..100 (a number outside is taken to the nearest end); 100 waits nothing.
  void NastavRychlost(int rychlost);

  // ---- The palette: the one edit allowed during a run (its keys act with
  // keyboard mode left on); the run's next step sees it.
  void UpravPaletou(UpravaPalety co, int kolik = 0);

  // ---- Everything below is refused during a run.

  // The start-up state: a 10 x 10 empty city, robot home heading east, image
  // prepared and drawn, immediate mode, a new project without a question,
  // the current directory taken as the start directory.
  void Start();

  // A line typed and confirmed with Enter. A stop pressed before it belongs
  // to no run of it: Ridici().Stop afterwards tells whether its run was stopped.
  bool ZpracujRadek(const Text& radek);

  // With dotazovat the pupil is asked first; false when the answer was no.
  // Without an argument Dokument().Dotazovat decides.
  bool VytvorNovyProjekt(bool dotazovat);
  bool VytvorNovyProjekt() { return VytvorNovyProjekt(dokument_.Dotazovat); }
  // Město's commands.
  bool VytvorNoveMesto();
  bool ZnicitZdiVeMeste();
  bool ZnicitZnackyVeMeste();
  bool ZafixovatMesto();
  bool ObnovitMesto();

  // The menu's file commands: the file dialog in its mode, the name box
  // holding the remembered name (saves) or the kind's mask (loads).
  bool Ulozit() { return OtevriDialog(RezimDialogu::UlozeniProjektu); }
  bool Otevrit() { return OtevriDialog(RezimDialogu::NacteniProjektu); }
  bool UlozitMesto() { return OtevriDialog(RezimDialogu::UlozeniMesta); }
  bool NacistMesto() { return OtevriDialog(RezimDialogu::NacteniMesta); }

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

  // What a load leaves, from a city or a project already read (the class
  // check loads each file once for many runs): the city, or the memory, the
  // known commands and the city, replaced whole and counted as loaded. A
  // city that is not sound (Mesto::Vada) is refused, as a reader refuses it.
  bool PrevezmiMesto(const vokin::Mesto& mesto);
  bool PrevezmiProjekt(Projekt projekt);

  // Closing: asks before losing unsaved work; true when Vokin may end. Asks
  // during a run too (the run waits for the answer); it changes nothing.
  bool MuzeSkoncit();

  // ---- The way back through the last watched run (after it, or while it
  // is paused). The model never changes; every call above and below that
  // changes something returns to the present first.

  // One more built-in action of a paused run (its drawing, messages and
  // line; the robot drawn also in the fastest mode), then paused again; in
  // a loop without actions, up to the next action or "Zamrzl!". False, and
  // nothing changes, when no run is paused.
  bool Krok();
  // Moves the shown step by o (LONG_MIN / LONG_MAX: the start / the end of
  // the kept history), showing the city after that step and its line. False
  // when there is no history to show.
  bool PosunVHistorii(long o);
  // The present shown again (the city, its caption and line).
  void DoPritomnosti();
  // The shown step; nullopt while the present is shown.
  std::optional<ZobrazenyKrok> ZobrazenaMinulost() const { return pohledZpet_.Zobrazeny(); }
  // What the city window shows: the present's canvas or the past step's.
  const Platno& ZobrazenyObraz() const;
  // The history kept of the last drawn run.
  const HistorieBehu& Historie() const { return historie_; }
  // The newest records kept (tests set few).
  void NastavDelkuHistorie(size_t zaznamu) { historie_.NastavKapacitu(zaznamu); }

 private:
  // The action, unless a run is in progress (false then); it returns to the
  // present first.
  template <typename Akce>
  bool MimoBeh(Akce akce) {
    DoPritomnosti();
    if (Bezi()) return false;
    akce();
    return true;
  }
  bool OtevriDialog(RezimDialogu rezim);
  void RidiciZmeneny() { hlidany_.RidiciZmeneny(); }
  // The caption and line the host shows over the present's: the past step,
  // or the pause of a run.
  void ObnovPrekryti();

  VolbyVokina volby_;
  // Before the host's watch, which presses stop at the action limit.
  RidiciPrvky ridici_;
  // Before every part, so that each is made with it.
  HlidanyHostitel hlidany_;
  vokin::Dokument dokument_;
  vokin::Mesto mesto_;
  vokin::Pamet pamet_;
  KresleniMesta kresleni_;
  HistorieBehu historie_;
  UpravaMesta uprava_;
  FixaceMesta fixace_;
  Robot robot_;
  Vykonavac vykonavac_;
  Dispecer dispecer_;
  PohledZpet pohledZpet_{historie_};
};

}  // namespace vokin
