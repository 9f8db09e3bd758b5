#pragma once
// Names typed in the file dialog and the places it shows, as on the school
// computers the pupils know: letter case does not matter, "*.*" lists every
// file. Paths stay native (UTF-8); "\" as a separator is nazvy.h's.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vokin {

// A name the dialog accepts: at least one character, no "*" and no "?".
bool JmenoVyhovuje(std::string_view jmeno);

// The default extension (".vok", ".mes") is added when the name holds no "."
// at all, also none in a folder part.
std::string DoplnPriponu(std::string jmeno, std::string_view pripona);

// The folder followed by the typed name: a name that begins with "/" stays
// below the folder too.
std::filesystem::path CestaVeSlozce(const std::filesystem::path& slozka, std::string_view jmeno);

// The one rule of letter case for file names (the lists, the masks, loading):
// every letter the school computers fold (ASCII and the letters of
// Windows-1250) as its capital. Two names that differ only in case have the
// same key; a byte of a name that is no UTF-8 keeps a key of its own.
std::u32string BezVelikosti(std::string_view jmeno);

// A mask with "*" and "?" against file names, without regard to letter case;
// "*.*" matches every name, also one without a dot. Prepared once for a whole
// listing.
class Maska {
 public:
  explicit Maska(std::string_view maska);
  bool Odpovida(std::string_view jmeno) const;

 private:
  bool vse_;
  std::u32string vzor_;
};
bool MaskaOdpovida(std::string_view maska, std::string_view jmeno);

// Order of the file and folder lists: without regard to letter case.
bool DrivePodleAbecedy(std::string_view a, std::string_view b);
void SeradPodleAbecedy(std::vector<std::string>& jmena);

// Where the dialog opens: the start directory, or the home folder when Vokin
// was started from a desktop menu (the start directory is "/" or not writable).
std::filesystem::path SlozkaDialogu(const std::filesystem::path& pocatecni, const std::filesystem::path& domov,
                                    bool pocatecniZapisovatelna);

struct Svazek {
  std::string koren;  // where it is mounted
  std::string typ;    // file system type ("ext4", "vfat", "proc" ...)
};

// The places of the drive box: the file-system root, the home folder, then the
// mounted volumes a pupil can use (a USB stick, a data disk), without pseudo
// file systems, system folders and snap images.
std::vector<std::string> MistaProZaka(const std::string& domov, const std::vector<Svazek>& svazky);

}  // namespace vokin
