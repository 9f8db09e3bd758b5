#pragma once
// Tells a key's physical presses from the repeats of a held key, whatever
// the window system marks as repeated (under X11 Qt's repeat flag is a guess
// that misses). A held key repeats as a release and a press at the same
// moment: a key stays held until a release that no press of it follows at
// that moment. A release whose press went elsewhere (the Enter that closed a
// message box) is no key of this window's at all.
#include <QObject>
#include <functional>
#include <map>

class QTimer;

namespace vokin {

class StiskyKlaves : public QObject {
 public:
  StiskyKlaves(std::function<void(int klavesa)> poUvolneni, QObject* rodic);

  // A press at the window system's time cas (ms; 0 where unknown): true for
  // a physical press, false for a repeat of a held key. Where the window
  // system marks a repeat (opakovana), it is one; where it does not, the
  // times tell.
  bool Stisk(int klavesa, unsigned long cas, bool opakovana);
  // A release: poUvolneni is called once it is the key's real release.
  void Uvolneni(int klavesa, unsigned long cas, bool opakovana);
  // The window lost the keyboard: its releases go elsewhere now.
  void Zapomen();

 private:
  struct Stav {
    bool uvolnena = false;  // released, waiting to see whether a repeat follows
    unsigned long casUvolneni = 0;
  };
  void Dokonci();

  std::function<void(int)> poUvolneni_;
  std::map<int, Stav> klavesy_;
  QTimer* cekani_;
};

}  // namespace vokin
