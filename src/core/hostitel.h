#pragma once
// The one way the core reaches the outside: the application and the terminal
// tool each implement it; tests answer it directly.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "rezim_dialogu.h"
#include "text.h"

namespace vokin {

enum class DruhZpravy { Chyba, Varovani, Potvrzeni, Informace };
enum class Tlacitka { Ok, AnoNe };
enum class Odpoved { Ok, Ano, Ne };

class Hostitel {
 public:
  virtual ~Hostitel() = default;

  // A modal message box. With Tlacitka::AnoNe the answer is Ano or Ne.
  virtual Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, const Text& text) = 0;
  // A message box that names files or folders: the text, each path on a line
  // of its own as the system spells it, then dodatek. A path may hold what
  // Windows-1250 cannot (/home/Дмитрий), so it never passes through the code
  // page where the host can show UTF-8 (TextSCestami); this default can not.
  virtual Odpoved ZpravaSCestami(DruhZpravy druh, Tlacitka tlacitka, const Text& text,
                                 const std::vector<std::filesystem::path>& cesty, const Text& dodatek = {});
  // The repeat-count dialog: gives 1..99.
  virtual int PocetOpakovani() = 0;
  // The condition dialog; popisek is "DOKUD:" or "KDYZ:". Gives one of the
  // twelve condition texts.
  virtual Text UrceniPodminky(const Text& popisek) = 0;

  // Pacing after every built-in action of a run (pause, speed, events).
  virtual void Prodleva() {}
  // Called while lines without actions run, once 10 ms have passed since the
  // last call (actions between do not count as one), so the windows keep
  // answering within 20 ms.
  virtual void Udrzuj() {}
  // Run state on and off (command line, menus, palette buttons).
  virtual void PripravBeh() {}
  virtual void UkonciBeh() {}

  virtual void NastavTitulek(const Text& /*titulek*/) {}
  // The line of program memory (index) to show as running in the memory
  // window, scrolled into view; -1: none.
  virtual void ZvyrazniRadek(int32_t /*radek*/) {}
  // The canvas changed: show it now.
  virtual void PrekresliPlatno() {}
  // The city got another width or height (a load, a restored snapshot): the
  // city window and the windows placed around it follow.
  virtual void RozmerMestaZmenen() {}
  // The program memory, the known-command list or the mode (teaching or not)
  // changed.
  virtual void PametZmenena() {}
  virtual void SeznamZmenen() {}
  virtual void RezimZmenen() {}
  // The run controls changed (stop, pause, fastest mode, speed): through
  // Vokin's calls, the action limit or a run's end.
  virtual void RidiciZmeneny() {}
  // The file dialog in one of its four modes, the name box holding jmeno
  // (UTF-8); returns when the dialog has closed.
  virtual void UkazDialogSouboru(RezimDialogu /*rezim*/, const std::string& /*jmeno*/) {}
};

// The whole text of such a message in UTF-8, for hosts that show it.
std::string TextSCestami(const Text& text, const std::vector<std::filesystem::path>& cesty, const Text& dodatek);

}  // namespace vokin
