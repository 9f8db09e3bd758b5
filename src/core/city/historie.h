#pragma once
// What the last watched run changed, action by action: for each built-in
// action and each palette edit made during the run, the robot and the one
// field it may change as they were before it, and the line of memory that
// did it. A ring: the newest records are kept and the memory taken does not
// grow with the run.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mesto.h"

namespace vokin {

// The step the way back shows: the city after action krok of celkem.
struct ZobrazenyKrok {
  long krok;
  long celkem;
};

class HistorieBehu {
 public:
  static constexpr size_t VychoziKapacita = 100000;
  // A palette edit has no line of memory.
  static constexpr int32_t BezRadku = -1;

  // Fewer records (tests; 0 keeps none); clears the history.
  void NastavKapacitu(size_t kapacita);

  // A run begins: the old history goes, recording starts.
  void Zacni();
  // The run ended with memory at this generation; its lines are the ones
  // recorded while memory stays at it.
  void Ukonci(uint64_t generacePameti);
  void Zahod();
  bool Nahrava() const { return nahrava_; }
  // The city is about to change by one action or edit of the run.
  void Zaznamenej(const Mesto& mesto, int32_t radek) {
    zaznamy_[dalsi_] = {radek, static_cast<int8_t>(mesto.X()), static_cast<int8_t>(mesto.Y()),
                        static_cast<int8_t>(mesto.Smer()), mesto.KodVokina()};
    if (++dalsi_ == kapacita_) dalsi_ = 0;
    ++celkem_;
    if (drzeno_ < kapacita_) ++drzeno_;
  }
  // The newest record goes: its action failed and changed nothing.
  void ZrusPosledni();
  // Any change of the city outside a run: what was recorded no longer leads
  // to the city there is.
  void PoZmene() {
    if (!nahrava_ && celkem_ != 0) Zahod();
  }

  // Records of the run so far, numbered 1..Celkem(); the newest Kapacita()
  // of them are kept, so the earliest city to be shown is after Nejstarsi().
  long Celkem() const { return celkem_; }
  long Nejstarsi() const { return celkem_ - static_cast<long>(drzeno_); }
  size_t Kapacita() const { return kapacita_; }
  uint64_t GeneracePameti() const { return generace_; }
  // Bytes the records may take at most, whatever the run's length.
  size_t NejvicBajtu() const { return kapacita_ * sizeof(Zaznam); }

  // The city as it was after record krok (Nejstarsi() .. Celkem()), worked
  // back from the present one by undoing the newer records.
  Mesto Po(long krok, const Mesto& pritomnost) const;
  // The line that did record krok; BezRadku for a palette edit or the city
  // before the first record.
  int32_t Radek(long krok) const;

 private:
  struct Zaznam {
    int32_t radek;
    // A sound city's places and headings fit a byte each: eight bytes a record.
    int8_t x, y, smer;
    char kod;  // of the robot's field
  };
  const Zaznam& Cislo(long krok) const;

  std::vector<Zaznam> zaznamy_;
  size_t kapacita_ = VychoziKapacita;
  size_t dalsi_ = 0;
  size_t drzeno_ = 0;  // records kept
  long celkem_ = 0;
  uint64_t generace_ = 0;
  bool nahrava_ = false;
};

}  // namespace vokin
