#!/usr/bin/env bash
# An installation into a temporary prefix: the programs, the collection with
# every file, the textbook, the desktop entry, the icons and the metainfo
# where a Linux desktop expects them, the last two valid.
# Usage: instalace.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
zdroj=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
chyba() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for soubor in bin/vokin bin/vokin-run bin/vokin-trida; do
  [ -x "$prefix/$soubor" ] || chyba "$soubor is not installed"
done
# The data folder as a whole, so every task file and the textbook are there
# byte for byte.
diff -r "$zdroj/data" "$prefix/share/vokin" || chyba "the installed data differ from data/"
[ -f "$prefix/share/vokin/SBIRKA.TXT" ] || chyba "no SBIRKA.TXT"

# Bytes 16..23 of a PNG: its width and height, big-endian.
rozmer() { od -An -tu1 -j16 -N8 "$1" | tr -s ' '; }
be32() { echo -n " $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) $(($1 >> 8 & 255)) $(($1 & 255))"; }
for velikost in 64 128 256; do
  ikona="$prefix/share/icons/hicolor/${velikost}x${velikost}/apps/cz.vokin.Vokin.png"
  [ -f "$ikona" ] || chyba "no icon of $velikost pixels"
  [ "$(rozmer "$ikona")" = "$(be32 $velikost)$(be32 $velikost)" ] || chyba "$ikona is not $velikost x $velikost"
done

desktop-file-validate "$prefix/share/applications/cz.vokin.Vokin.desktop" || chyba "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/cz.vokin.Vokin.metainfo.xml" || chyba "metainfo"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/cz.vokin.Vokin.metainfo.xml" ||
  chyba "project licence"
cmp -s "$zdroj/LICENSE" "$prefix/share/doc/vokin/LICENSE" || chyba "licence text"

# The installed terminal tool checks the installed collection from another
# folder: the first task of the teachers' list, solved by its sample solution.
cd "$(mktemp -d -p "$prefix")"
data="$prefix/share/vokin"
IFS=$'\t' read -r _ prikaz mesto reseni cil < <(grep -v '^#' "$data/ucitele.txt" | head -1)
"$prefix/bin/vokin-run" -p "$data/$reseni" -c "$data/$mesto" -e "$prikaz" --expect-city "$data/$cil" >/dev/null ||
  chyba "the installed sample solution of $prikaz misses its target"
# The installed class check finds the installed teachers' manifest by itself.
mkdir odevzdane
cp "$data/$reseni" odevzdane/zak.vok
"$prefix/bin/vokin-trida" "$prikaz" odevzdane | head -1 | grep -Eq '^zak: správně ve? ([0-9]+) z \1 měst' ||
  chyba "the installed vokin-trida does not check against the installed manifest"
echo "installed into $prefix: all in place"
