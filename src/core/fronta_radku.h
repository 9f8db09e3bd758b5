#pragma once
// Lines waiting to be typed, each as if the pupil typed it and pressed Enter:
// a program pasted into the command line, and vokin-run's standard input.
// One queue for both, so a pasted program and a piped one end alike.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "language/psany_radek.h"
#include "text.h"

namespace vokin {

class Vokin;

// What handing a text to the queue left.
struct Vlozeni {
  std::string zbytek;     // the text after the last line end (UTF-8), not queued
  size_t vadnyRadek = 0;  // the first line the gate refused, from 1; 0 when none
  VadaRadku vada = VadaRadku::Zadna;
};

enum class KonecPsani {
  Hotovo,  // every queued line was typed
  Chyba,   // a line was answered by an error box; the rest was not typed
  Stop,    // a line's run was stopped; the rest was dropped
};

struct Napsano {
  KonecPsani konec = KonecPsani::Hotovo;
  Text prvniNenapsany;  // after Chyba: the first line not typed (may be empty)
};

class FrontaRadku {
 public:
  // The complete lines of utf8 (LF or CR LF ends one) join the queue. Every
  // line, the text after the last line end included, passes the typed-line
  // gate first; if one is refused, nothing joins. Empty lines are passed
  // over: in teaching an empty line would close a block, a trap with text
  // copied from a mail or a web page.
  Vlozeni Pridej(std::string_view utf8);

  // Types the queued lines in turn; napsany hears each line before it is
  // typed. The queue is empty afterwards, however it ended.
  Napsano Napis(Vokin& vokin, const std::function<void(const Text&)>& napsany = {});

  bool Prazdna() const { return radky_.empty(); }
  void Zahod() { radky_.clear(); }

 private:
  std::deque<Text> radky_;
  bool pise_ = false;
};

}  // namespace vokin
