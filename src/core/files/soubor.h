#pragma once
// Whole-file input and output. A save writes a new file in the target folder
// and puts it in the target's place only when everything was written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "../text.h"

namespace vokin {

// Far above anything Vokin can save (a project of a few thousand lines is a
// few hundred kilobytes); a larger file is refused when read and when saved,
// so nothing saved is unloadable and /dev/zero cannot fill the memory.
inline constexpr std::uintmax_t NejvetsiSoubor = std::uintmax_t{256} << 20;

// What a name may be. The application works with regular files only: a device,
// a FIFO or a folder is refused and never replaced. The terminal tool also
// takes a name of a descriptor it holds open ("-", /dev/stdin, /dev/stdout,
// /dev/fd/N ...) as a stream, read or written through that descriptor, and
// writes into a FIFO (when a reader comes within a few seconds) or a device;
// it reads no other special file, so a teacher's loop never hangs.
enum class Pristup { JenSoubory, IProudy };

enum class StavCteni { Precteno, Neexistuje, Chyba };

struct VysledekCteni {
  StavCteni stav = StavCteni::Chyba;
  std::string obsah;
  Text zprava;  // for Chyba: what went wrong, Windows-1250
};

// Reads at most nejvic bytes; a longer file or stream is refused.
VysledekCteni NactiSoubor(const std::filesystem::path& cesta, Pristup pristup = Pristup::JenSoubory,
                          std::uintmax_t nejvic = NejvetsiSoubor);

// nullopt on success, else the message for the error box (Windows-1250).
std::optional<Text> ZapisSoubor(const std::filesystem::path& cesta, const std::string& obsah,
                                Pristup pristup = Pristup::JenSoubory);

// Whether saving to cesta may go on to the overwrite question: nullopt when it
// may, else the message why the target is refused (a special file, a folder, a
// dangling link). Looks at the name only; opens nothing, so a FIFO never blocks.
std::optional<Text> NevhodnyCil(const std::filesystem::path& cesta);

// Whether the terminal tool takes the name as a descriptor it holds open
// ("-", /dev/stdout, /dev/fd/N ...): written through, never replaced.
bool JmenoOtevrenehoPopisovace(const std::filesystem::path& cesta);

// Anything stands under the name (also a file nobody may read, or a link).
bool SouborExistuje(const std::filesystem::path& cesta);

namespace detail {
// Tests turn the unnamed temporary file off to exercise the way taken on file
// systems without one (a USB stick).
extern bool nepojmenovanyDocasny;
}  // namespace detail

}  // namespace vokin
