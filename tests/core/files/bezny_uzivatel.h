#pragma once
// Runs a piece of a test as an ordinary user. The file system's access rules
// do not bind root, so a test run as root checks them as "nobody" in a child
// process; run as anyone else it simply runs the piece.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace vokin::testy {

inline constexpr uid_t Nikdo = 65534;

// The piece's result (0 for success) or 100 and more when it could not run.
inline int JakoBeznyUzivatel(const std::function<int()>& cast) {
  if (geteuid() != 0) return cast();
  const pid_t dite = fork();
  if (dite < 0) return 100;
  if (dite == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(Nikdo) != 0 || setuid(Nikdo) != 0) _exit(101);
    _exit(cast());
  }
  int stav = 0;
  if (waitpid(dite, &stav, 0) != dite || !WIFEXITED(stav)) return 102;
  return WEXITSTATUS(stav);
}

}  // namespace vokin::testy
