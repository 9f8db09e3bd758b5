/*
 * Compares a box's Windows-1250 text with the UTF-8 messages, converted once into static copies.
 * Frozen and unknown-command must match whole; a critical error matches by its prefix only.
 */
#include "selhani.h"

#include "../cp1250.h"

namespace vokin {

Selhani DruhSelhani(const Text& zprava) {
  static const Text zamrzl = ZUtf8(hlaseni::Zamrzl);
  static const Text neznamy = ZUtf8(hlaseni::NeznamyPrikaz);
  static const Text kriticka = ZUtf8(hlaseni::KritickaChyba);
  if (zprava == zamrzl) return Selhani::Zamrzl;
  if (zprava == neznamy) return Selhani::NeznamyPrikaz;
  if (ZacinaNa(zprava, kriticka)) return Selhani::KritickaChyba;
  return Selhani::Zadne;
}

}  // namespace vokin
