#!/usr/bin/env bash
# scripts/setup's two profiles and scripts/run's use of them, against stand-ins
# for dpkg-query, apt-get, sudo, npm and cmake on PATH: nothing is installed or
# built. The stand-ins write what they were asked into one log, in order.
set -euo pipefail
zdroj="$1"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin" "$tmp/repo/scripts" "$tmp/repo/tests/web"
cp "$zdroj/scripts/setup" "$zdroj/scripts/run" "$tmp/repo/scripts/"
log="$tmp/log"

# dpkg-query -W -f='${Status}' PACKAGE: installed unless named in $CHYBI.
cat >"$tmp/bin/dpkg-query" <<'SH'
#!/usr/bin/env bash
balik="${!#}"
for c in $CHYBI; do
  if [ "$c" = "$balik" ]; then echo "dpkg-query: no packages found matching $balik" >&2; exit 1; fi
done
printf 'install ok installed'
SH
for nastroj in apt-get npm cmake; do
  printf '#!/usr/bin/env bash\necho "%s $*" >>"%s"\n' "$nastroj" "$log" >"$tmp/bin/$nastroj"
done
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin/"*

selhani=0
spust() {  # CHYBI, then the command; sets $kod and $vystup
  : >"$log"
  set +e
  vystup=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$tmp/bin:$PATH" CHYBI="$1" "${@:2}" 2>&1)
  kod=$?
  set -e
}
over() {  # description, condition
  if eval "$2"; then echo "ok: $1"; else echo "CHYBA: $1"; echo "--- log:"; cat "$log"; echo "--- výstup:"; echo "$vystup"; selhani=1; fi
}
# The packages apt-get was asked to install, sorted, on one line.
instalovano() {
  grep '^apt-get install' "$log" | sed 's/^apt-get install -y -qq --no-install-recommends //' | tr ' ' '\n' | sort | xargs
}

spust "" "$tmp/repo/scripts/setup" run
over "run: nothing missing, nothing fetched" '[ $kod -eq 0 ] && [ ! -s "$log" ]'

spust "libgtest-dev libpng-dev xvfb" "$tmp/repo/scripts/setup" run
over "run: only the run profile's missing packages" '[ $kod -eq 0 ] && [ "$(instalovano)" = "libgtest-dev libpng-dev" ]'
over "run: apt-get update before the install" '[ "$(head -1 "$log")" = "apt-get update -qq" ]'

spust "xvfb clang-format" "$tmp/repo/scripts/setup" run
over "run: the test profile's packages are not the run profile's" '[ $kod -eq 0 ] && [ ! -s "$log" ]'

spust "xvfb clang-format" "$tmp/repo/scripts/setup"
over "no argument: the test profile" '[ $kod -eq 0 ] && [ "$(instalovano)" = "clang-format xvfb" ]'

spust "libbenchmark-dev" "$tmp/repo/scripts/setup" test
over "test: the benchmarks' library" '[ $kod -eq 0 ] && [ "$(instalovano)" = "libbenchmark-dev" ]'

spust "clang-format xvfb" "$tmp/repo/scripts/setup" format
over "format: the formatter alone" '[ $kod -eq 0 ] && [ "$(instalovano)" = "clang-format" ]'

spust "" "$tmp/repo/scripts/setup" vsechno
over "an unknown profile is wrong usage" '[ $kod -eq 2 ] && [ ! -s "$log" ]'

# cmake and Qt are there, GoogleTest, libpng and xcb are not: scripts/run
# installs them before it configures (it used to go straight to cmake).
spust "libgtest-dev libpng-dev libxcb1-dev" "$tmp/repo/scripts/run"
over "scripts/run installs the missing run packages" '[ "$(instalovano)" = "libgtest-dev libpng-dev libxcb1-dev" ]'
over "scripts/run installs before it configures" \
  '[ "$(grep -n "^apt-get install" "$log" | cut -d: -f1)" -lt "$(grep -n "^cmake -S" "$log" | cut -d: -f1)" ]'
over "scripts/run without a display says how to start Vokin" '[ $kod -eq 1 ] && grep -q xvfb-run <<<"$vystup"'

spust "" "$tmp/repo/scripts/run"
over "scripts/run with everything there goes straight to the build" \
  '! grep -q "^apt-get" "$log" && grep -q "^cmake --build build" "$log"'

exit $selhani
