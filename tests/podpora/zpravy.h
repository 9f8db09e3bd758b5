#pragma once
// The texts of the boxes the tests expect (UTF-8), written once and
// independently of the core's own: a changed text fails the tests.
#include <string>

namespace vokin::testy::zpravy {

// The robot and the run.
inline const std::string NarazDoZdi = "Kritická chyba: Narazil jsem do zdi!";
inline const std::string PolePlne = "Kritická chyba: Nemohu položit značku - pole je plné!";
inline const std::string PolePrazdne = "Kritická chyba: Nemohu zvednout značku - pole je prázdné!";
inline const std::string Preplneno = "Kritická chyba: Zásobník je přeplněn!";
inline const std::string Zamrzl = "Zamrzl!";

// The command line and teaching.
inline const std::string NeznamyPrikaz = "Neznámý příkaz!";
inline const std::string NeznamyPriUceni = "Snažíte se použít neznámý příkaz!";
inline const std::string NevimCo = "Nevím, co mám pochopit!";
inline const std::string JmenoExistuje = "Příkaz tohoto jména již existuje!";
inline const std::string NevhodneJmeno = "Nemohu pochopit příkaz tohoto jména!";
inline const std::string Kolikrat = "Opakuj, ale kolikrát?";
inline const std::string NerozumimPodmince = "Nerozumím podmínce!";
inline const std::string PrilisBloku = "Příliš mnoho vnořených bloků!";
inline const std::string PrilisOpakovani = "Příliš mnoho vnořených opakování!";

// The city's commands.
inline const std::string Zafixovano = "Stávající město je zafixováno.";
inline const std::string NejdriveZafixovat = "Město musíte nejdříve zafixovat.";

// Files and closing.
inline const std::string Ztrata = "POZOR! Všechny neuložené změny budou ztraceny. Pokračovat?";
inline const std::string Neexistuje = "Soubor tohoto jména neexistuje.";
inline const std::string Prepsat = "Soubor tohoto jména již existuje. Přepsat?";
inline const std::string Nevyhovujici = "Jméno souboru je nevyhovující!";

}  // namespace vokin::testy::zpravy
