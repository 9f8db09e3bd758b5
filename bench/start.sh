#!/usr/bin/env bash
# Start-up time to the first painted frame and peak memory: Vokin beside a
# minimal Qt Widgets program showing the same five windows (see start.cpp),
# alternately, on a virtual 1280 x 1024 X screen.
#   bench/start.sh [build-folder] [runs]
set -euo pipefail
bin=${1:-build}/bench/vokin_bench_start
runs=${2:-15}
export BIN=$bin RUNS=$runs
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
  for i in $(seq "$RUNS"); do
    "$BIN" minimal "$(date +%s%N)"
    "$BIN" vokin "$(date +%s%N)"
  done' 2>/dev/null | awk '
  { split($2, a, "="); split($3, b, "="); split($4, c, "=")
    t[$1] = t[$1] " " a[2]; m[$1] = m[$1] " " b[2]; p[$1] = p[$1] " " c[2] }
  function median(s,   n, v, i, j, x) {
    n = split(s, v, " ")
    for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j >= 1 && v[j] + 0 > x + 0; j--) v[j + 1] = v[j]; v[j + 1] = x }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  END {
    for (k in t) printf "%-8s first painted frame: median %.1f ms (processor time %.1f ms)   peak memory: median %.1f MiB\n", k, median(t[k]), median(p[k]), median(m[k]) / 1024
  }'
