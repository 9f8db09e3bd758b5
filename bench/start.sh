#!/usr/bin/env bash
# Start-up time to the first painted frame, processor time by then, and peak
# memory: Vokin beside a minimal Qt Widgets program showing the same five
# windows (see start.cpp), alternately, on a virtual 1280 x 1024 X screen.
# Prints min / median / max of each and Vokin's medians over the reference's.
#   bench/start.sh [build-folder] [pairs] [first X display number to try]
set -euo pipefail
bin=${1:-build}/bench/vokin_bench_start
runs=${2:-15}
display=${3:-99}
export BIN=$bin RUNS=$runs
xvfb-run -a -n "$display" -s '-screen 0 1280x1024x24' bash -c '
  for i in $(seq "$RUNS"); do
    "$BIN" minimal "$(date +%s%N)"
    "$BIN" vokin "$(date +%s%N)"
  done' 2>/dev/null | awk '
  { split($2, a, "="); split($3, b, "="); split($4, c, "=")
    t[$1] = t[$1] " " a[2]; m[$1] = m[$1] " " b[2] / 1024; p[$1] = p[$1] " " c[2]
    # Each Vokin run over the reference run just before it.
    if ($1 == "minimal") { rt = a[2]; rp = c[2]; rm = b[2] }
    else { pt = pt " " a[2] / rt; pp = pp " " c[2] / rp; pm = pm " " b[2] / rm } }
  # Sets mn, md and mx to the minimum, median and maximum of a list.
  function rozpeti(s,   n, v, i, j, x) {
    n = split(s, v, " ")
    for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j >= 1 && v[j] + 0 > x + 0; j--) v[j + 1] = v[j]; v[j + 1] = x }
    mn = v[1]; mx = v[n]; md = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function radek(co, s, f) { rozpeti(s); f = f ? f : "%8.1f"; printf "  %-22s " f " " f " " f "\n", co, mn, md, mx; return md }
  END {
    for (k in t) {
      printf "%s (%d runs)               min   median      max\n", k, split(t[k], x, " ")
      cas[k] = radek("first painted frame ms", t[k])
      cpu[k] = radek("processor time ms", p[k])
      pam[k] = radek("peak memory MiB", m[k])
    }
    printf "vokin / minimal (medians): wall clock %.2f x, processor time %.2f x, memory %.2f x\n",
      cas["vokin"] / cas["minimal"], cpu["vokin"] / cpu["minimal"], pam["vokin"] / pam["minimal"]
    printf "vokin / minimal, pair by pair       min   median      max\n"
    radek("wall clock", pt, "%8.2f"); radek("processor time", pp, "%8.2f"); radek("memory", pm, "%8.2f")
  }'
