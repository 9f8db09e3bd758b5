#!/usr/bin/env bash
# Every Czech text a pupil or a teacher reads passes the Czech spelling
# dictionary: the task collection, the textbook and the teacher's pages, and
# the program's own strings. The only words added to the dictionary are the
# robot language's own (slova-jazyka.txt) and the robot's name in its forms
# (jmeno-robota.txt). File names, code (programs, shell lines, keys) and
# marked abbreviations and placeholders (<abbr>, <var>) are not prose and are left out; so is the
# terminal tool's help, which is bilingual.
#   pravopis.sh SOURCE_TREE
set -euo pipefail
zdroj=$1
slozka=$(dirname "$0")
slova=$(mktemp)
trap 'rm -f "$slova"' EXIT
cat "$slozka/slova-jazyka.txt" "$slozka/jmeno-robota.txt" >"$slova"
command -v hunspell >/dev/null || { echo "hunspell chybí (scripts/setup ho instaluje)"; exit 1; }

# Words with a slash or a dot inside are paths and file names; with a digit,
# names of files and codes (novak07, UTF-8).
bez_souboru() { sed -E 's#[^[:space:]]*([/.][[:alnum:]]|[0-9])[^[:space:]]*##g'; }
# Markup, and the elements that hold code rather than prose.
bez_kodu() { perl -0pe 's#<(pre|code|kbd|abbr|var|style|title)\b.*?</\1># #gs; s#<[^>]*># #gs; s#&[a-z]+;# #g'; }

texty() {
  iconv -f cp1250 -t utf-8 "$zdroj/data/SBIRKA.TXT" | tr -d '\r' | grep -v '^~' | bez_souboru
  for stranka in "$zdroj"/data/doc/*.htm; do bez_kodu <"$stranka" | bez_souboru; done
  # The program's messages, captions and hints: string literals with Czech letters.
  grep -rh --include='*.cpp' --include='*.h' '"' "$zdroj/src/core" "$zdroj/src/app" | grep -v '^[[:space:]]*//' |
    grep -oP '"(?:[^"\\]|\\.)*"' | grep '[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]' | bez_souboru
}

chybne=$(texty | hunspell -d cs_CZ -p "$slova" -l | sort -u)
if [ -n "$chybne" ]; then
  echo "Slova, která slovník nezná:"
  echo "$chybne"
  exit 1
fi
echo "pravopis: v pořádku"
