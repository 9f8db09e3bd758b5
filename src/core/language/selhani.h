#pragma once
// How a run can go wrong on the way, told from the error box it showed. The
// texts live here once, so the language's boxes and the checks that read them
// cannot drift apart.
#include <string_view>

#include "../text.h"

namespace vokin {

namespace hlaseni {
inline constexpr std::string_view Zamrzl = "Zamrzl!";
inline constexpr std::string_view NeznamyPrikaz = "Neznámý příkaz!";
// Every failure of the robot or of the stacks begins so.
inline constexpr std::string_view KritickaChyba = "Kritická chyba:";
}  // namespace hlaseni

enum class Selhani { Zadne, KritickaChyba, Zamrzl, NeznamyPrikaz };

// Which failure an error box's text (Windows-1250) reports; Zadne for any
// other box (a question, a teaching error, a file message).
Selhani DruhSelhani(const Text& zprava);

}  // namespace vokin
