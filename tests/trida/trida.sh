#!/bin/bash
# The class check from outside: trida.sh VOKIN_TRIDA VOKIN_RUN SCENARIO
set -u
TRIDA=$1
RUN=$2
SCENAR=$3
# shellcheck source=../scenar.sh
source "$(dirname "$0")/../scenar.sh"
# Runs the class check; stdout in out, stderr in err, exit status in rc.
spust() { "$TRIDA" "$@" >out 2>err; rc=$?; }
# A city of one row: mesto WIDTH ROW X (the robot heads east).
mesto() { crlf "$1" 1 "$2" "$3" 1 1; }
# A project teaching KE ZDI (or another command) with the given body lines.
projekt() {
  local soubor=$1 jmeno=$2
  shift 2
  local radky=(-e "pochop $jmeno")
  for r in "$@"; do radky+=(-e "$r"); done
  "$RUN" "${radky[@]}" -e konec --save-project "$soubor" >/dev/null || fail "cannot make $soubor"
}

# The teacher's task: walk east to the wall, in three cities of one row; the
# third has no target, the sample solution makes it.
ucitel() {
  mkdir -p ucitel/mesta
  mesto 6 "      " 1 >ucitel/mesta/a.mes
  mesto 6 "      " 6 >ucitel/mesta/a-cil.mes
  mesto 9 "  1      " 1 >ucitel/mesta/b.mes
  mesto 9 "  1      " 9 >ucitel/mesta/b-cil.mes
  mesto 3 "   " 1 >ucitel/mesta/c.mes
  projekt ucitel/reseni.vok "ke zdi" "dokud neni zed" krok konec
  {
    crlf "# Vlastní úloha učitele: dojdi ke zdi, ať je jakkoli daleko."
    crlf "1	KE ZDI	mesta/a.mes	reseni.vok	mesta/a-cil.mes"
    crlf "1	KE ZDI	mesta/b.mes	reseni.vok	mesta/b-cil.mes"
    crlf "1	KE ZDI	mesta\\c.mes	reseni.vok	"
  } >ucitel/ulohy.txt
}

# One project for each outcome.
trida() {
  mkdir -p "$1"
  projekt "$1/novak.vok" "ke zdi" "dokud neni zed" krok konec
  projekt "$1/POKORNY.VOK" "ke zdi" "dokud neni zed" krok konec
  projekt "$1/Kub"$'\xED\xE8'"ek.vok" "ke zdi" "dokud neni zed" krok konec
  projekt "$1/Šťastný.vok" "ke zdi" "opakuj 5" krok konec
  projekt "$1/dvorak.vok" "ke zdi" "opakuj 10" krok konec
  projekt "$1/prepni.vok" prepni "dokud neni zed" krok konec
  projekt "$1/mraz.vok" "ke zdi" "dokud neni zed" konec
  projekt "$1/tocak.vok" "ke zdi" "dokud neni znacka" "vlevo vbok" konec
  projekt "$1/kroky.vok" "ke zdi" krok krok
  projekt "$1/=1+1.vok" "<script>alert(1)</script>" krok
  crlf 1 KROK "bez oddelovace" >"$1/poskozeny.vok"
  echo "not a project" >"$1/poznamky.txt"
}

VYSLEDKY=(
  "=1+1: příkaz KE ZDI nebyl naučen; projekt učí: <SCRIPT>ALERT(1)</SCRIPT>"
  "dvorak: Kritická chyba: Narazil jsem do zdi! ve městě 1 (a.mes)"
  "kroky: správně v 1 z 3 měst; město se liší od cíle ve městě 1 (a.mes): liší se 0 polí; robot stojí jinde"
  "Kubíček: správně ve 3 z 3 měst"
  "mraz: nekonečný běh ve městě 1 (a.mes): Zamrzl!"
  "novak: správně ve 3 z 3 měst"
  "POKORNY: správně ve 3 z 3 měst"
  "poskozeny: soubor nejde načíst: Soubor je poškozen: řádek 4: chybí oddělovač města."
  "prepni: příkaz KE ZDI nebyl naučen; projekt učí: PREPNI"
  "tocak: nekonečný běh ve městě 1 (a.mes): přerušen po 1000 akcích"
  "Šťastný: správně v 1 z 3 měst; město se liší od cíle ve městě 2 (b.mes): liší se 0 polí; robot stojí jinde"
  "Celkem 11 projektů: správně 3, chybně 8 (soubor nejde načíst 1, nenaučený příkaz 2, kritická chyba 1, nekonečný běh 2, město se liší 2)."
)

case "$SCENAR" in
  vysledky)
    ucitel
    trida odevzdane
    mkdir jinde && cd jinde || exit 1
    spust --manifest ../ucitel/ulohy.txt --max-actions 1000 "ke zdi" ../odevzdane --csv ../trida.csv --html ../web
    ocekavej_kod 0
    ocekavej_vystup "${VYSLEDKY[@]}"
    cd .. || exit 1
    # The same by the task's number, on one worker: the same report.
    spust --manifest ucitel/ulohy.txt --max-actions=1000 --jobs 1 01 odevzdane
    ocekavej_kod 0
    ocekavej_vystup "${VYSLEDKY[@]}"
    ;;

  tabulka)
    ucitel
    trida odevzdane
    spust --manifest ucitel/ulohy.txt --max-actions 1000 1 odevzdane --csv trida.csv
    ocekavej_kod 0
    {
      printf '\xEF\xBB\xBF'
      crlf "Žák;Soubor;Výsledek;Správně měst;Měst;Zpráva" \
        "'=1+1;'=1+1.vok;nenaučený příkaz;0;3;\"příkaz KE ZDI nebyl naučen; projekt učí: <SCRIPT>ALERT(1)</SCRIPT>\"" \
        "dvorak;dvorak.vok;kritická chyba;0;3;Kritická chyba: Narazil jsem do zdi! ve městě 1 (a.mes)" \
        "kroky;kroky.vok;město se liší;1;3;\"správně v 1 z 3 měst; město se liší od cíle ve městě 1 (a.mes): liší se 0 polí; robot stojí jinde\"" \
        "Kubíček;Kubíček.vok;správně;3;3;správně ve 3 z 3 měst" \
        "mraz;mraz.vok;nekonečný běh;0;3;nekonečný běh ve městě 1 (a.mes): Zamrzl!" \
        "novak;novak.vok;správně;3;3;správně ve 3 z 3 měst" \
        "POKORNY;POKORNY.VOK;správně;3;3;správně ve 3 z 3 měst" \
        "poskozeny;poskozeny.vok;soubor nejde načíst;0;3;soubor nejde načíst: Soubor je poškozen: řádek 4: chybí oddělovač města." \
        "prepni;prepni.vok;nenaučený příkaz;0;3;\"příkaz KE ZDI nebyl naučen; projekt učí: PREPNI\"" \
        "tocak;tocak.vok;nekonečný běh;0;3;nekonečný běh ve městě 1 (a.mes): přerušen po 1000 akcích" \
        "Šťastný;Šťastný.vok;město se liší;1;3;\"správně v 1 z 3 měst; město se liší od cíle ve městě 2 (b.mes): liší se 0 polí; robot stojí jinde\""
    } >ocekavane.csv
    cmp ocekavane.csv trida.csv || { diff <(cat -A ocekavane.csv) <(cat -A trida.csv) >&2; fail "CSV differs"; }
    ;;

  stranka)
    ucitel
    trida odevzdane
    spust --manifest ucitel/ulohy.txt --max-actions 1000 1 odevzdane --html web
    ocekavej_kod 0
    [ -f web/index.html ] || fail "no page"
    # Outside input stays text: no tag from a pupil's file reaches the page.
    ! grep -qi "<script" web/index.html || fail "a pupil's <script> reached the page"
    grep -q "&lt;SCRIPT&gt;ALERT(1)&lt;/SCRIPT&gt;" web/index.html || fail "the command is not shown as text"
    # Every picture of the page is what vokin-run --png draws for that state:
    # the pupil's result in the failing city (or the own one) and its target.
    obrazky() {  # the pictures of one pupil's section, in order, as files $2-1.png ...
      awk -v zak="<h2>$1</h2>" 'index($0, zak) {v=1; next} /<h2>/ {v=0} v' web/index.html |
        grep -o 'base64,[^"]*' | cut -c8- | awk -v p="$2" '{print > (p "-" NR ".b64")}'
      for f in "$2"-*.b64; do base64 -d "$f" >"${f%.b64}.png"; done
    }
    png() { "$RUN" "$@" --png ocekavany.png >/dev/null; }
    stejny() { cmp -s ocekavany.png "$1" || fail "picture $1 differs from vokin-run --png"; }
    obrazky "Šťastný" st
    png -p odevzdane/Šťastný.vok -c ucitel/mesta/b.mes -e "ke zdi"; stejny st-1.png
    png -c ucitel/mesta/b-cil.mes; stejny st-2.png
    png -p odevzdane/Šťastný.vok -c ucitel/mesta/a.mes -e "ke zdi"; stejny st-3.png
    png -p odevzdane/Šťastný.vok -c ucitel/mesta/c.mes -e "ke zdi"; stejny st-4.png
    [ ! -e st-5.png ] || fail "more pictures than cities and the target"
    obrazky "novak" no
    png -p odevzdane/novak.vok -c ucitel/mesta/a.mes -e "ke zdi"; stejny no-1.png
    png -c ucitel/mesta/a-cil.mes; stejny no-2.png
    # The robot's field framed in both pictures of a pupil whose robot stopped elsewhere.
    awk '/<h2>kroky<\/h2>/ {v=1; next} /<h2>/ {v=0} v' web/index.html >kroky.html
    [ "$(grep -o 'class="ramecek" style="left:[0-9]*px' kroky.html | tr '\n' ' ')" = \
      'class="ramecek" style="left:80px class="ramecek" style="left:200px ' ] || fail "frames of kroky"
    ;;

  odevzdani)
    ucitel
    # A sub-folder per pupil (the name from the folder), an empty one listed,
    # and the same as a .zip from a learning platform.
    mkdir -p slozky/"Jana Malá"/odevzdano slozky/"Petr Dlouhý" slozky/prazdny
    projekt slozky/"Jana Malá"/odevzdano/UKOL.VOK "ke zdi" "dokud neni zed" krok konec
    projekt slozky/"Petr Dlouhý"/ukol.vok "ke zdi" krok
    echo x >slozky/prazdny/readme.txt
    projekt slozky/volny.vok "ke zdi" "dokud neni zed" krok konec
    OCEKAVANO=(
      "Jana Malá: správně ve 3 z 3 měst"
      "Petr Dlouhý: město se liší od cíle ve městě 1 (a.mes): liší se 0 polí; robot stojí jinde"
      "prazdny: soubor nejde načíst: ve složce není žádný projekt (*.vok)"
      "volny: správně ve 3 z 3 měst"
      "Celkem 4 projekty: správně 2, chybně 2 (soubor nejde načíst 1, město se liší 1)."
    )
    spust --manifest ucitel/ulohy.txt 1 slozky
    ocekavej_kod 0
    ocekavej_vystup "${OCEKAVANO[@]}"
    (cd slozky && zip -q -r ../trida.ZIP .) || fail "zip"
    spust --manifest ucitel/ulohy.txt 1 trida.ZIP
    ocekavej_kod 0
    ocekavej_vystup "${OCEKAVANO[@]}"
    # The class's folder zipped as a whole: the pupils are inside it.
    zip -q -r obal.zip slozky || fail "zip"
    spust --manifest ucitel/ulohy.txt 1 obal.zip
    ocekavej_kod 0
    ocekavej_vystup "${OCEKAVANO[@]}"
    echo "no zip" >zly.zip
    spust --manifest ucitel/ulohy.txt 1 zly.zip
    ocekavej_kod 1
    [ ! -s out ] && grep -q "^vokin-trida: archiv nelze otevřít: " err || fail "a damaged archive"
    ;;

  ucitel)
    ucitel
    trida odevzdane
    # The teacher's mistakes: one message, before any pupil, exit 1.
    cp -r ucitel dobry
    while IFS='|' read -r co zprava; do
      rm -rf ucitel && cp -r dobry ucitel
      eval "$co"
      spust --manifest ucitel/ulohy.txt 1 odevzdane
      ocekavej_kod 1
      [ ! -s out ] || fail "pupils checked after: $co"
      [ "$(cat err)" = "vokin-trida: $zprava" ] || fail "message for: $co"
    done <<'RADKY'
rm ucitel/mesta/b.mes|Město úlohy ucitel/mesta/b.mes (řádek 3 seznamu úloh) nejde načíst: Soubor tohoto jména neexistuje.
rm ucitel/mesta/a-cil.mes|Cílové město ucitel/mesta/a-cil.mes (řádek 2 seznamu úloh) nejde načíst: Soubor tohoto jména neexistuje.
rm ucitel/reseni.vok|Vzorové řešení ucitel/reseni.vok (řádek 4 seznamu úloh) nejde načíst: Soubor tohoto jména neexistuje.
crlf 1 1 x 1 1 1 >ucitel/mesta/c.mes|Město úlohy ucitel/mesta/c.mes (řádek 4 seznamu úloh) nejde načíst: Soubor je poškozen: řádek 3: neznámý kód pole ve sloupci 1.
printf '1\tKE ZDI\tmesta/a.mes\n' >ucitel/ulohy.txt|Seznam úloh ucitel/ulohy.txt nejde načíst: Seznam úloh je poškozen: řádek 1: má 3 sloupců oddělených tabulátorem, má mít 5 (číslo, příkaz, město, řešení, cíl).
printf '1\tKE ZDI\ta.mes\tr.vok\tb.mes\n2\tX\ta.mes\tr.vok\tb.mes\n1\tKE ZDI\tc.mes\tr.vok\td.mes\n' >ucitel/ulohy.txt|Seznam úloh ucitel/ulohy.txt nejde načíst: Seznam úloh je poškozen: řádek 3: úloha 1 už je výše; její města patří na řádky za sebou.
printf '1\tKE ZDI\ta.mes\tr.vok\tb.mes\n1\tNA SEVER\tc.mes\tr.vok\td.mes\n' >ucitel/ulohy.txt|Seznam úloh ucitel/ulohy.txt nejde načíst: Seznam úloh je poškozen: řádek 2: další město úlohy 1 má jiný příkaz nebo jiné vzorové řešení.
printf '2\tJINA\ta.mes\tr.vok\tb.mes\n' >ucitel/ulohy.txt|Úloha 1 v seznamu úloh ucitel/ulohy.txt není.
rm ucitel/ulohy.txt|Seznam úloh ucitel/ulohy.txt nejde načíst: Soubor tohoto jména neexistuje.
projekt ucitel/reseni.vok "ke zdi" "opakuj 7" krok konec|Vzorové řešení ucitel/reseni.vok ve městě ucitel/mesta/c.mes (řádek 4 seznamu úloh) nedoběhlo: Kritická chyba: Narazil jsem do zdi!
RADKY
    rm -rf ucitel && cp -r dobry ucitel
    spust --manifest ucitel/ulohy.txt 1 neni
    ocekavej_kod 1
    [ "$(cat err)" = "vokin-trida: složka ani archiv neni neexistuje" ] || fail "missing submissions"
    # Without --manifest the collection's is looked for in the current folder,
    # beside the program, and in the installed data.
    mkdir -p kopie/bin && cp "$TRIDA" kopie/bin/
    (cd kopie && bin/vokin-trida 1 ../odevzdane >../out 2>../err); rc=$?
    ocekavej_kod 1
    [ "$(cat err)" = "vokin-trida: Tabulka úloh pro učitele nebyla nalezena: soubor ucitele.txt není v žádné z těchto složek:
$T/kopie
$T/kopie/bin/data
$T/kopie/share/vokin" ] || fail "no manifest found: $(cat err)"
    cp ucitel/ulohy.txt kopie/ucitele.txt
    cp -r ucitel/mesta ucitel/reseni.vok kopie/
    (cd kopie && bin/vokin-trida --max-actions 1000 1 ../odevzdane >../out 2>../err); rc=$?
    ocekavej_kod 0
    ocekavej_vystup "${VYSLEDKY[@]}"
    # The manifest with LF alone reads as with CR LF.
    tr -d '\r' <dobry/ulohy.txt >ucitel/ulohy.txt
    spust --manifest ucitel/ulohy.txt --max-actions 1000 1 odevzdane
    ocekavej_kod 0
    ocekavej_vystup "${VYSLEDKY[@]}"
    ;;

  pouziti)
    ocekavej_spatne_pouziti "^Použití: vokin-trida" "" "1" "1 a b" "--bogus 1 a" "--max-actions 0 1 a" \
      "--max-actions x 1 a" "--jobs 0 1 a" "--csv"
    spust --help
    ocekavej_kod 0
    grep -q "^Použití: vokin-trida \[VOLBY\] ÚLOHA ODEVZDANÉ$" out || fail "no Czech help"
    ;;

  *)
    echo "unknown scenario $SCENAR" >&2
    exit 2
    ;;
esac
echo "ok [$SCENAR]"
