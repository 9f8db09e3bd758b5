#!/bin/bash
# Whole scenarios through the terminal tool: scenare.sh VOKIN_RUN SCENARIO
set -u
RUN=$1
SCENAR=$2
# shellcheck source=../scenar.sh
source "$(dirname "$0")/../scenar.sh"
# Runs the tool; stdout in out, stderr in err, exit status in rc.
spust() { "$RUN" "$@" >out 2>err; rc=$?; }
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
    ocekavej_vystup "rozdíl: robot stojí na poli (sloupec 3, řádek 9), má stát na poli (sloupec 3, řádek 10)" \
      "liší se 0 polí; robot stojí jinde a dívá se jinam" "rozdíl: robot se dívá na sever (2), má se dívat na východ (1)"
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
    ocekavej_vystup "rozdíl: pole (sloupec 2, řádek 10) je '.', má být '1'" "liší se 1 pole; robot stojí správně"
    crlf 3 2 "z1 " "  9" 1 2 4 >maly.mes
    spust -p zak.vok --expect-city maly.mes
    ocekavej_kod 3
    ocekavej_vystup "rozdíl: rozměr města je 10x10, má být 3x2" "liší se rozměr města; pole se neporovnávají"
    # The first difference, the count, then five more at most: seven marks
    # missing and the robot elsewhere list six of the eight differences.
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" " 1111111  " 9 10 1 >rada.mes
    spust -p zak.vok -e "2 KROKY" --expect-city rada.mes
    ocekavej_kod 3
    ocekavej_vystup "rozdíl: pole (sloupec 2, řádek 10) je '.', má být '1'" "liší se 7 polí; robot stojí jinde" \
      "rozdíl: pole (sloupec 3, řádek 10) je '.', má být '1'" "rozdíl: pole (sloupec 4, řádek 10) je '.', má být '1'" \
      "rozdíl: pole (sloupec 5, řádek 10) je '.', má být '1'" "rozdíl: pole (sloupec 6, řádek 10) je '.', má být '1'" \
      "rozdíl: pole (sloupec 7, řádek 10) je '.', má být '1'"
    ;;

  chybejici_soubor)
    # The box, the name on a line of its own as the system spells it;
    # standard error names the file and whose it is.
    crlf 10 10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "$PRAZDNA" 1 10 1 >je.mes
    crlf 1 KROK "bez oddelovace" >zly.vok
    while IFS='|' read -r volby box cesta kdo; do
      # shellcheck disable=SC2086
      spust $volby -e "krok"
      ocekavej_kod 1
      # shellcheck disable=SC2086
      ocekavej_vystup "$box" $cesta
      [ "$(cat err)" = "vokin-run: nelze načíst $kdo" ] || fail "standard error for $volby: $(cat err)"
    done <<'RADKY'
-p neni.vok --show|information: Soubor tohoto jména neexistuje.|neni.vok|projekt (-p): neni.vok
-c neni.mes|information: Soubor tohoto jména neexistuje.|neni.mes|město (-c): neni.mes
-c je.mes --expect-city neni.mes|information: Soubor tohoto jména neexistuje.|neni.mes|cílové město (--expect-city): neni.mes
-p zly.vok -c je.mes|error: Soubor je poškozen: řádek 4: chybí oddělovač města.||projekt (-p): zly.vok
-c zly.vok --expect-city je.mes|error: Soubor je poškozen: řádek 2: výška města není číslo.||město (-c): zly.vok
-c je.mes --expect-city zly.vok|error: Soubor je poškozen: řádek 2: výška města není číslo.||cílové město (--expect-city): zly.vok
RADKY
    mkdir -p Дмитрий
    spust --expect-city Дмитрий/neni.mes
    ocekavej_kod 1
    ocekavej_vystup "information: Soubor tohoto jména neexistuje." Дмитрий/neni.mes
    spust --save-city Дмитрий/škola/m.mes
    ocekavej_kod 1
    ocekavej_vystup "error: Soubor nelze uložit: složka neexistuje" Дмитрий/škola \
      "Práce není uložena. Uložte ji jinam, například do domovské složky nebo na USB disk."
    ;;

  stav_5)
    # With --expect-city a run that failed on the way is 5 even when the city
    # matches; 4 and 3 win over it; without --expect-city nothing changes.
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "$PRAZDNA" 1 10 1 >domov.mes
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "$PRAZDNA" 10 10 1 >u_zdi.mes
    NARAZ=(-e "pochop naraz" -e "opakuj 10" -e "krok" -e "konec" -e "konec" -e "naraz")
    ZAMRZNI=(-e "pochop zamrzni" -e "dokud neni zed" -e "konec" -e "konec" -e "zamrzni")
    while IFS='|' read -r kod cil radky; do
      # shellcheck disable=SC2086
      eval "radky=($radky)"
      spust "${radky[@]}" ${cil:+--expect-city "$cil"} --max-actions 1000
      ocekavej_kod "$kod"
    done <<'RADKY'
5|u_zdi.mes|"${NARAZ[@]}"
0||"${NARAZ[@]}"
5|domov.mes|"${ZAMRZNI[@]}"
0||"${ZAMRZNI[@]}"
5|domov.mes|-e prohod
0||-e prohod
5|domov.mes|-e "pochop x" -e "konec" -e "x" -e "zvedni"
0|domov.mes|-e "pochop x" -e "konec" -e "x" -e "poloz" -e "zvedni"
3|domov.mes|"${NARAZ[@]}"
4|domov.mes|-e "pochop tocit" -e "dokud neni znacka" -e "vlevo vbok" -e "konec" -e "konec" -e "prohod" -e "tocit"
1|neni.mes|"${NARAZ[@]}"
RADKY
    grep -q "^shoda: město je stejné jako očekávané$" <(spust "${NARAZ[@]}" --expect-city u_zdi.mes; cat out) ||
      fail "a failed run that matches still says the cities match"
    ;;

  srovnani)
    # --diff-png: the city beside the target on white, differing fields framed.
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "$PRAZDNA" 1 10 1 >domov.mes
    spust -e "krok" -e "poloz" --expect-city domov.mes --diff-png s.png
    ocekavej_kod 3
    # 201 + 20 + 201 pixels wide, 201 high.
    [ "$(od -An -tu1 -j16 -N8 s.png | tr -s ' ')" = " 0 0 1 166 0 0 0 201" ] || fail "wrong size"
    spust --diff-png s.png
    ocekavej_kod 2
    grep -q "needs --expect-city" err || fail "no usage message"
    ;;

  poskozene_soubory)
    crlf 3 2 "z1" "  9" 1 2 4 >orezane.mes
    spust -c orezane.mes --show
    ocekavej_kod 1
    ocekavej_vystup "error: Soubor je poškozen: řádek 3: řada města má 2 znaků, šířka města je 3 (editor asi smazal mezery na konci řádků)."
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
    # Under a file size limit (1 KiB) a larger project is not saved: the old
    # file stays byte for byte and the tool says why.
    crlf "stary projekt" >velky.vok
    cp velky.vok puvodni.vok
    RADKY=(-e "pochop dlouhy")
    for _ in $(seq 300); do RADKY+=(-e krok); done
    RADKY+=(-e konec)
    (ulimit -f 1; "$RUN" "${RADKY[@]}" --save-project velky.vok >out 2>err)
    rc=$?
    ocekavej_kod 1
    grep -q '^error: Soubor nelze uložit: soubor je příliš velký$' out || fail "no error box"
    grep -q '^Práce není uložena, původní soubor zůstal beze změny. ' out || fail "no word of the old file"
    cmp velky.vok puvodni.vok || fail "the old file changed"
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
    # Typed as a pasted program: a BOM dropped, the empty lines inside the
    # definition passed over (typed, one would end the definition), and the
    # last line needs no end; the project is the one typing leaves.
    printf '\xEF\xBB\xBFpochop tam\n\nkrok\r\nopakuj 2\n\nvlevo vbok\nkonec\n\nkonec' |
      "$RUN" --save-project vlozeny.vok >out 2>err
    rc=$?
    ocekavej_kod 0
    [ ! -s out ] || fail "unexpected box"
    spust -e "pochop tam" -e "krok" -e "opakuj 2" -e "vlevo vbok" -e "konec" -e "konec" --save-project psany.vok
    cmp psany.vok vlozeny.vok || fail "the piped definition differs from the typed one"
    # The error box on the third line stops typing; the first line not typed is named.
    printf 'krok\nvlevo vbok\nskok\nkrok\npoloz\n' | "$RUN" --show >out 2>err
    rc=$?
    ocekavej_kod 0
    [ "$(head -n 1 out)" = "error: Neznámý příkaz!" ] || fail "no error box"
    [ "$(tail -n 1 out)" = "X=2 Y=10 Smer=2 pole=." ] || fail "lines after the error box were typed"
    grep -q "první z nich: KROK$" err || fail "the first line not typed is not named"
    ;;

  spatne_pouziti)
    ocekavej_spatne_pouziti usage "--count 0" "--count 100" "--count x" "--answer maybe" "--condition JE_ZED" \
      "--bogus" "navic" "-e" "--save-city" "--scale 0" "--scale 9" "--png" "--max-actions 0" \
      "--max-actions -5" "--max-actions 1e9"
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
    ocekavej_vystup "error: Soubor nelze uložit: odkaz vede na soubor, který neexistuje" odkaz.mes \
      "Práce není uložena. Uložte ji jinam, například do domovské složky nebo na USB disk."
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

  deskriptory)
    # A teacher's log: every result appended, none replacing the others.
    mesto10 "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" "$PRAZDNA" \
      "$PRAZDNA" "1         " 1 10 1 >ocekavane.mes
    printf 'novak: 0\n' >log
    "$RUN" -e "poloz" --save-city /dev/stdout >>log 2>err || fail "--save-city /dev/stdout"
    "$RUN" -e "poloz" --save-city /dev/stderr 2>>log || fail "--save-city /dev/stderr"
    "$RUN" -e "poloz" --save-city /dev/fd/3 3>>log 2>err || fail "--save-city /dev/fd/3"
    "$RUN" -e "poloz" --save-city /proc/self/fd/1 >>log 2>err || fail "--save-city /proc/self/fd/1"
    "$RUN" -e "poloz" --save-city - >>log 2>err || fail "--save-city -"
    { printf 'novak: 0\n'; for _ in 1 2 3 4 5; do cat ocekavane.mes; done; } >ocekavany_log
    cmp ocekavany_log log || fail "the appended log was not kept"
    # The project and the image go the same way; the image also into a pipe.
    "$RUN" -e "pochop tam" -e "krok" -e "konec" --save-project /dev/stdout --png /dev/stdout >>log 2>err ||
      fail "--save-project and --png to /dev/stdout"
    cmp -n "$(stat -c %s ocekavany_log)" ocekavany_log log || fail "the log's beginning changed"
    grep -q -a $'^TAM\r$' log || fail "no project appended"
    grep -q -a 'IHDR' log || fail "no image appended"
    # A stream that fails (here standard error on a full disk) is not called unchanged.
    "$RUN" --save-city /dev/stderr >out 2>/dev/full
    rc=$?
    ocekavej_kod 1
    ocekavej_vystup "error: Soubor nelze uložit: na disku není místo" /dev/stderr \
      "Práce není uložena. Uložte ji jinam, například do domovské složky nebo na USB disk."
    "$RUN" --png /dev/stdout 2>err | cat >pipe.png
    [ "$(head -c 8 pipe.png | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "no PNG through a pipe"
    ;;

  zvlastni_soubory)
    # A FIFO or a link to one named as an input is refused at once (no writer
    # would ever come); a save into a FIFO without a reader ends after a wait.
    mkfifo roura.vok
    ln -s roura.vok odkaz.vok
    for volba in -p -c --expect-city; do
      for jmeno in roura.vok odkaz.vok; do
        rc=0
        timeout 20 "$RUN" "$volba" "$jmeno" >out 2>err || rc=$?
        ocekavej_kod 1
        grep -q '^error: Soubor nelze přečíst: pod tímto jménem není obyčejný soubor$' out ||
          fail "$volba $jmeno: no error box"
      done
    done
    # The three waits run side by side.
    for volba in --save-city --save-project --png; do
      { timeout 20 "$RUN" "$volba" roura.vok >"out$volba" 2>"err$volba"; echo $? >"rc$volba"; } &
    done
    wait
    for volba in --save-city --save-project --png; do
      rc=$(cat "rc$volba")
      cp "out$volba" out
      cp "err$volba" err
      ocekavej_kod 1
      grep -q '^error: Soubor nelze uložit: z roury nikdo nečte$' out || fail "$volba: no error box"
    done
    [ -p roura.vok ] || fail "the FIFO was replaced"
    # An empty name, and a city with a UTF-8 byte order mark as editors write it.
    spust -c ""
    ocekavej_kod 1
    grep -q '^error: Soubor nelze přečíst: chybí jméno souboru$' out || fail "empty name"
    { printf '\xEF\xBB\xBF'; crlf 2 1 "z " 2 1 1; } >bom.mes
    spust -c bom.mes --show
    ocekavej_kod 0
    ocekavej_vystup "z>" "X=2 Y=1 Smer=1 pole=."
    ;;

  vystup)
    # Whatever standard output cannot take is a failure, not success.
    for volby in "--show" "--help" "-e krok --show" "--save-city /dev/stdout"; do
      # shellcheck disable=SC2086
      "$RUN" $volby >/dev/full 2>err
      rc=$?
      ocekavej_kod 1
      grep -q "^vokin-run: standardní výstup nelze zapsat" err || fail "$volby: no message"
    done
    "$RUN" --show >&- 2>err
    rc=$?
    ocekavej_kod 1
    grep -q "standardní výstup nelze zapsat" err || fail "closed stdout: no message"
    spust --max-actions 9223372036854775808
    ocekavej_kod 2
    grep -q "at most 9223372036854775807" err || fail "a number too large is not called so"
    ;;

  *)
    echo "unknown scenario $SCENAR" >&2
    exit 2
    ;;
esac
echo "ok [$SCENAR]"
