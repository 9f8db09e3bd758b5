#pragma once
// The one way anything changes the city: the robot's actions, the palette's
// edits, the two clearing commands, a new city and a whole city replaced
// (a load, a restored snapshot). Each changes the model, refreshes the
// sensing flags, draws what changed and tells the host, so no caller can
// forget a step.
#include "../hostitel.h"
#include "historie.h"
#include "kresleni.h"
#include "mesto.h"
#include "ridici_prvky.h"

namespace vokin {

class UpravaMesta {
 public:
  // Edits of the palette made during a run go into the run's history; any
  // other change discards it.
  UpravaMesta(Mesto& mesto, KresleniMesta& kresleni, RidiciPrvky& ridici, HistorieBehu& historie,
              Hostitel& hostitel);
  UpravaMesta(const UpravaMesta&) = delete;
  UpravaMesta& operator=(const UpravaMesta&) = delete;

  const Mesto& Stav() const { return mesto_; }

  // The four built-in actions (KROK, VLEVO VBOK, POLOZ, ZVEDNI); a failure
  // sets the run's Chyba and shows its critical error.
  void Krok();
  void VlevoVbok();
  void Poloz();
  void Zvedni();

  // The palette. A mark put or picked up on the robot's field (not on a
  // wall), nine marks on or off, a wall on or off, the robot moved one field
  // without turning (1 east, 2 north, 3 west, 4 south).
  void PolozZnacku();
  // The palette's digit key: pocet marks, one at a time; each one beyond the
  // ninth shows the critical error again.
  void PolozZnacky(int pocet);
  void ZvedniZnacku();
  void DevetZnacek();
  void ManipulaceSeZdi();
  void PosunoutVokina(int smer);

  // Město > "Zničit zdi" and "Zničit značky": only the fields change.
  void ZnicitZdi();
  void ZnicitZnacky();

  // One field inside the city gets a known code (a blank, "1".."9" or "z");
  // the robot stays. False, and nothing changed, for any other field or code
  // (Mesto::Vada decides).
  bool NastavPole(int sloupec, int radek, char kod);

  // Start-up: a 10 x 10 empty city, the robot home, the image prepared.
  void Start();
  // Every field of the city blank, the robot home heading east.
  void NoveMesto();
  // The whole city (size, fields, robot) becomes nove in one step. A city
  // that is not sound (Mesto::Vada) is refused: false, nothing changed.
  bool NahradMesto(const Mesto& nove);

 private:
  // A palette edit is about to change the city.
  void ZaznamenejUpravu();
  void PolozJednu();
  // POLOZ (+1) and ZVEDNI (-1).
  void ZmenZnacky(int zmena, const Text& zprava);
  void KritickaChyba(const Text& zprava);
  // The field's code changes and the field is drawn anew.
  void ZmenKod(int sloupec, int radek, char kod);
  // Every field whose code passes the test becomes a blank.
  template <typename Test>
  void Vymaz(Test odstranit);
  // The robot drawn, the caption set, the flags refreshed, the host told.
  void Dokonci();
  // After a whole city was drawn anew.
  void DokonciCele(bool jinyRozmer);

  Mesto& mesto_;
  KresleniMesta& kresleni_;
  RidiciPrvky& ridici_;
  HistorieBehu& historie_;
  Hostitel& hostitel_;
};

}  // namespace vokin
