# Sourced by the scenario scripts: a temporary working folder and the checks
# they share. The script sets SCENAR first and defines spust (the tool run with
# stdout in out, stderr in err, the exit status in rc).
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
cd "$T" || exit 1

fail() {
  echo "FAIL [$SCENAR]: $*" >&2
  echo "--- stdout:" >&2; cat out >&2
  echo "--- stderr:" >&2; cat err >&2
  exit 1
}
ocekavej_kod() { [ "$rc" -eq "$1" ] || fail "exit status $rc, expected $1"; }
# The whole standard output, one argument per line.
ocekavej_vystup() { printf '%s\n' "$@" >ocekavano; diff -u ocekavano out >&2 || fail "stdout differs"; }
# Lines with CR LF, as the files hold them.
crlf() { printf '%s\r\n' "$@"; }
# Each argument after the first is one set of options that is wrong usage:
# exit 2, nothing on stdout, the usage text (matching $1) on stderr.
ocekavej_spatne_pouziti() {
  local vzor=$1 volby
  shift
  for volby in "$@"; do
    # shellcheck disable=SC2086
    spust $volby
    ocekavej_kod 2
    [ ! -s out ] || fail "stdout for '$volby'"
    grep -q "$vzor" err || fail "no usage text for '$volby'"
  done
}
