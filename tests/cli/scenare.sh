#!/bin/bash
# Whole scenarios through the terminal tool: scenare.sh VOKIN_RUN SCENARIO
set -u
RUN=$1
SCENAR=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
cd "$T" || exit 1

fail() {
  echo "FAIL [$SCENAR]: $*" >&2
  echo "--- stdout:" >&2; cat out >&2
  echo "--- stderr:" >&2; cat err >&2
  exit 1
}
# Runs the tool; stdout in out, stderr in err, exit status in rc.
spust() { "$RUN" "$@" >out 2>err; rc=$?; }
ocekavej_kod() { [ "$rc" -eq "$1" ] || fail "exit status $rc, expected $1"; }
# The whole standard output, one argument per line.
ocekavej_vystup() { printf '%s\n' "$@" >ocekavano; diff -u ocekavano out >&2 || fail "stdout differs"; }
# Lines with CR LF, as the files hold them.
crlf() { printf '%s\r\n' "$@"; }
ODDELOVAC=$'\xFE\xFF\xFFMESTO\xFF\xFF\xFE'
# A 10 x 10 city block: the rows given as arguments 1..10, then X Y Smer.
mesto10() { crlf 10 10 "$@"; }
PRAZDNA="          "

case "$SCENAR" in
  uceni_a_beh)
    # Typed in lower case: the command line makes capitals.
    spust -e "pochop tam" -e "krok" -e "krok" -e "poloz" -e "konec" -e "tam" --show --save-city m.mes
    ocekavej_kod 0
    ocekavej_vystup .......... .......... .......... .......... .......... .......... .......... \
      .......... .......... "..>......." "X=3 Y=10 Smer=1 pole=1"
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "  1       " 3 10 1 >ocekavane.mes
    cmp ocekavane.mes m.mes || fail "saved city differs"
    spust -c m.mes -e "vlevo vbok" -e "krok" --expect-city ocekavane.mes
    ocekavej_kod 3
    ocekavej_vystup "rozdíl: robot stojí na poli (sloupec 3, řádek 9), má stát na poli (sloupec 3, řádek 10)"
    spust -c m.mes --expect-city ocekavane.mes
    ocekavej_kod 0
    ocekavej_vystup "shoda: město je stejné jako očekávané"
    ;;

  kontrola_ucitele)
    {
      crlf 5 "VLEVO VBOK" KROK POLOZ ZVEDNI "2 KROKY" "" "2 KROKY" "  KROK" "  KROK" KONEC "$ODDELOVAC"
      mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
        "$PRAZDNA" "$PRAZDNA" 1 10 1
    } >zak.vok
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "$PRAZDNA" 3 10 1 >cil.mes
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" " 1        " 3 10 1 >jiny.mes
    spust -p zak.vok -e "2 KROKY" --expect-city cil.mes
    ocekavej_kod 0
    ocekavej_vystup "shoda: město je stejné jako očekávané"
    spust -p zak.vok -e "2 KROKY" --expect-city jiny.mes
    ocekavej_kod 3
    ocekavej_vystup "rozdíl: pole (sloupec 2, řádek 10) je '.', má být '1'"
    crlf 3 2 "z1 " "  9" 1 2 4 >maly.mes
    spust -p zak.vok --expect-city maly.mes
    ocekavej_kod 3
    ocekavej_vystup "rozdíl: rozměr města je 10x10, má být 3x2"
    ;;

  chybejici_soubor)
    spust -p neni.vok -e "krok" --show
    ocekavej_kod 1
    ocekavej_vystup "information: Soubor tohoto jména neexistuje."
    spust -c neni.mes
    ocekavej_kod 1
    ocekavej_vystup "information: Soubor tohoto jména neexistuje."
    spust --expect-city neni.mes
    ocekavej_kod 1
    ocekavej_vystup "information: Soubor tohoto jména neexistuje."
    ;;

  poskozene_soubory)
    crlf 3 2 "z1" "  9" 1 2 4 >orezane.mes
    spust -c orezane.mes --show
    ocekavej_kod 1
    ocekavej_vystup "error: Soubor je poškozen: řádek 3: řada města má 2 znaků, šířka města je 3."
    crlf 1 KROK "bez oddelovace" >zly.vok
    spust -p zly.vok
    ocekavej_kod 1
    ocekavej_vystup "error: Soubor je poškozen: řádek 4: chybí oddělovač města."
    ;;

  ulozeni)
    # A project saved, loaded and saved again gives the same bytes.
    spust -e "pochop čtverec" -e "opakuj" -e "krok" -e "vlevo vbok" -e "konec" -e "konec" -e "poloz" \
      --count 4 --save-project a.vok --save-city a.mes
    ocekavej_kod 0
    [ ! -s out ] || fail "unexpected output"
    grep -q $'^  OPAKUJ 4\r$' a.vok || fail "the count dialog did not give 4"
    grep -q $'^\xC8TVEREC\r$' a.vok || fail "the name is not in Windows-1250 capitals"
    spust -p a.vok --save-project b.vok
    ocekavej_kod 0
    cmp a.vok b.vok || fail "project changed through a load"
    tail -c +$(( $(grep -b -a -o "$ODDELOVAC" a.vok | cut -d: -f1) + 14 )) a.vok >konec.mes
    cmp konec.mes a.mes || fail "the city block of the project differs from the city file"
    # A save that fails keeps the old file and ends with 1.
    mkdir slozka.mes
    spust --save-city slozka.mes
    ocekavej_kod 1
    grep -q '^error: Soubor nelze uložit: ' out || fail "no error box"
    [ -d slozka.mes ] || fail "the folder was touched"
    ;;

  dialogy_a_otazky)
    spust -e "pochop x" -e "dokud" -e "krok" -e "konec" -e "konec" -e "x" -e "chyba" \
      --condition "neni zed" --answer no --show
    ocekavej_kod 0
    ocekavej_vystup "warning: Opravdu chcete zrušit příkaz X ? -> no" .......... .......... .......... \
      .......... .......... .......... .......... .......... .......... ".........>" "X=10 Y=10 Smer=1 pole=."
    spust -e "pochop x" -e "konec" -e "chyba" -e "x" --answer yes
    ocekavej_kod 0
    ocekavej_vystup "warning: Opravdu chcete zrušit příkaz X ? -> yes" "error: Neznámý příkaz!"
    ;;

  rekurze)
    spust -e "pochop pirueta" -e "vlevo vbok" -e "pirueta" -e "konec" -e "pirueta" --show
    ocekavej_kod 0
    # 2001 left turns from east end looking north.
    ocekavej_vystup "error: Kritická chyba: Zásobník je přeplněn!" .......... .......... .......... \
      .......... .......... .......... .......... .......... .......... "^........." "X=1 Y=10 Smer=2 pole=."
    ;;

  standardni_vstup)
    printf 'krok\r\nvlevo vbok\nkrok\n' | "$RUN" --show >out 2>err
    rc=$?
    ocekavej_kod 0
    [ "$(tail -n 1 out)" = "X=2 Y=9 Smer=2 pole=." ] || fail "lines from standard input not typed"
    ;;

  spatne_pouziti)
    for volby in "--count 0" "--count 100" "--count x" "--answer maybe" "--condition JE_ZED" \
      "--bogus" "navic" "-e" "--save-city" "--scale 0" "--scale 9" "--png" "--max-actions 0" \
      "--max-actions -5" "--max-actions 1e9"; do
      # shellcheck disable=SC2086
      spust $volby
      ocekavej_kod 2
      [ ! -s out ] || fail "stdout for $volby"
      grep -q "usage" err || fail "no usage text for $volby"
    done
    spust --help
    ocekavej_kod 0
    grep -q -- "--expect-city" out || fail "help lists no options"
    ;;

  max_akci)
    # An endless loop is cut off; the next lines are not typed, the end options still act.
    NEKONECNO=(-e "pochop tocit" -e "dokud neni znacka" -e "vlevo vbok" -e "konec" -e "konec")
    spust "${NEKONECNO[@]}" -e "tocit" -e "krok" -e "poloz" --max-actions 6 --show --save-city m.mes \
      --save-project m.vok
    ocekavej_kod 4
    # Seven left turns from east: the run stops right after its first action over the limit.
    ocekavej_vystup \
      "warning: Běh byl přerušen, protože robot provedl víc než 6 akcí; další řádky se už nezadávají." \
      .......... .......... .......... .......... .......... .......... .......... .......... \
      .......... "v........." "X=1 Y=10 Smer=4 pole=."
    [ -s m.mes ] && [ -s m.vok ] || fail "the state reached was not saved"
    # 4 wins over 3: the difference is still described.
    crlf 10 10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "$PRAZDNA" 1 10 1 >domov.mes
    spust "${NEKONECNO[@]}" -e "tocit" --max-actions 6 --expect-city domov.mes
    ocekavej_kod 4
    grep -q "^rozdíl: robot se dívá na jih (4), má se dívat na východ (1)$" out || fail "no difference line"
    # The limit counts per run, and a run may perform exactly N actions: two runs of 4 turns
    # each pass a limit of 4. Lines from standard input stop too.
    spust -e "pochop ctyri" -e "opakuj 4" -e "vlevo vbok" -e "konec" -e "konec" -e "ctyri" -e "ctyri" \
      --max-actions 4
    ocekavej_kod 0
    [ ! -s out ] || fail "a run within the limit was reported"
    printf '%s\n' "pochop tocit" "dokud neni znacka" "vlevo vbok" konec konec tocit poloz |
      "$RUN" --max-actions 3 --show >out 2>err
    rc=$?
    ocekavej_kod 4
    [ "$(tail -n 1 out)" = "X=1 Y=10 Smer=1 pole=." ] || fail "a line after the cut-off run was typed"
    ;;

  obrazek)
    # A PNG of the city, at the scale asked; a file that cannot be written gives 1 and the box.
    spust -e "krok" --png m.png --scale 2
    ocekavej_kod 0
    [ ! -s out ] || fail "unexpected output"
    [ "$(head -c 8 m.png | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "not a PNG"
    # Width and height in the IHDR chunk: 201 x 201 pixels at scale 2 is 402 x 402.
    [ "$(od -An -tu1 -j16 -N8 m.png | tr -s ' ')" = " 0 0 1 146 0 0 1 146" ] || fail "wrong size"
    # A run cut off by --max-actions is still drawn.
    spust -e "pochop tocit" -e "dokud neni znacka" -e "vlevo vbok" -e "konec" -e "konec" -e "tocit" \
      --max-actions 6 --png m.png
    ocekavej_kod 4
    [ -s m.png ] || fail "the state reached was not drawn"
    mkdir slozka.png
    spust --png slozka.png
    ocekavej_kod 1
    grep -q '^error: Soubor nelze uložit: ' out || fail "no error box"
    ;;

  proudy)
    # Files named to the tool may be pipes: read and written as streams, never replaced.
    "$RUN" -e "poloz" --save-city /dev/stdout 2>err | cat >out
    rc=${PIPESTATUS[0]}
    ocekavej_kod 0
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "1         " 1 10 1 >ocekavane.mes
    cmp ocekavane.mes out || fail "the city written into a pipe differs"
    mkfifo roura
    cat roura >z_roury.vok &
    spust -e "pochop tam" -e "krok" -e "konec" --save-project roura
    wait
    ocekavej_kod 0
    [ -p roura ] || fail "the FIFO was replaced"
    grep -q $'^TAM\r$' z_roury.vok || fail "the project did not go through the FIFO"
    spust -p <(cat z_roury.vok) -c <(cat ocekavane.mes) -e "tam" --show
    ocekavej_kod 0
    [ "$(tail -n 1 out)" = "X=2 Y=10 Smer=1 pole=." ] || fail "loading from pipes"
    # A link into a missing folder is refused, and nothing appears.
    ln -s neni/m.mes odkaz.mes
    spust --save-city odkaz.mes
    ocekavej_kod 1
    ocekavej_vystup "error: Soubor nelze uložit: odkaz vede na soubor, který neexistuje"
    [ -L odkaz.mes ] && [ ! -e neni ] || fail "the dangling link was followed"
    ;;

  neplatne_radky)
    # Malformed UTF-8 and control characters are wrong usage: the tool stops
    # at that line and saves nothing; lines given with -e are all checked first.
    printf 'KROK\nkr\xC3ok\n' >vstup
    spust --save-city m.mes <vstup
    ocekavej_kod 2
    grep -q "řádek 2: řádek není platné UTF-8" err || fail "no usage message"
    [ ! -e m.mes ] || fail "saved after wrong usage"
    spust -e KROK -e $'POCHOP A\rB' --save-project p.vok
    ocekavej_kod 2
    grep -q "řádek 2: řádek obsahuje řídicí znak" err || fail "no usage message"
    [ ! -e p.vok ] || fail "saved after wrong usage"
    ;;

  *)
    echo "unknown scenario $SCENAR" >&2
    exit 2
    ;;
esac
echo "ok [$SCENAR]"
