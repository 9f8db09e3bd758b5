#!/usr/bin/env bash
# The class check's pace, as a teacher runs it: vokin-trida over a class of 30
# projects, over a school year of 3,000, and over 30 with endless ones, on one
# worker and on every core. Prints wall-clock times; asserts nothing.
#   bench/trida.sh [BUILD_DIR]      (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
trida=$build/src/cli/trida/vokin-trida
run=$build/src/cli/vokin-run
data=$PWD/data
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT

# Task 17, the maze: the heaviest sample solution of the collection. A class
# hands in the sample solution, a program that runs into a wall and one that
# reaches another field, in turns.
IFS=$'\t' read -r _ prikaz mesto reseni _ < <(grep -P '^17\t' "$data/ucitele.txt" | head -1)
cp "$data/$reseni" "$t/dobre.vok"
"$run" -e "pochop $prikaz" -e "opakuj 3" -e "krok" -e "konec" -e "konec" --save-project "$t/naraz.vok" >/dev/null
"$run" -e "pochop $prikaz" -e "vlevo vbok" -e "konec" --save-project "$t/jinde.vok" >/dev/null
"$run" -e "pochop $prikaz" -e "dokud neni znacka" -e "vlevo vbok" -e "konec" -e "konec" \
  --save-project "$t/nekonecne.vok" >/dev/null

trida() {  # trida FOLDER COUNT [ENDLESS]: COUNT projects, ENDLESS of them endless
  mkdir -p "$t/$1"
  local vzory=(dobre naraz jinde) i
  for ((i = 0; i < $2; i++)); do
    cp "$t/${vzory[i % 3]}.vok" "$t/$1/zak$(printf %04d "$i").vok"
  done
  for ((i = 0; i < ${3:-0}; i++)); do cp "$t/nekonecne.vok" "$t/$1/zak$(printf %04d "$i").vok"; done
}
trida trida30 30
trida rok3000 3000
trida nekonecne30 30 3

zmer() {  # zmer LABEL ARGS...: the best of three runs
  local nejlepsi="" i s e
  for i in 1 2 3; do
    s=$(date +%s.%N)
    "$trida" "${@:2}" >/dev/null
    e=$(date +%s.%N)
    nejlepsi=$(echo "$s $e $nejlepsi" | awk '{d = $2 - $1; if ($3 == "" || d < $3) print d; else print $3}')
  done
  printf '%-48s %6.3f s\n' "$1" "$nejlepsi"
}
echo "vokin-trida, task 17 ($prikaz), $(nproc) cores, best of 3"
zmer "30 projects, 1 worker" --jobs 1 17 "$t/trida30"
zmer "30 projects, every core" 17 "$t/trida30"
zmer "30 projects with 3 endless, every core" 17 "$t/nekonecne30"
zmer "3,000 projects, 1 worker" --jobs 1 17 "$t/rok3000"
zmer "3,000 projects, every core" 17 "$t/rok3000"
zmer "3,000 projects, every core, CSV and HTML" 17 "$t/rok3000" --csv "$t/r.csv" --html "$t/web"
