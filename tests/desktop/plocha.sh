#!/usr/bin/env bash
# The built application on a real X server with a real window manager
# (Xvfb + openbox on a display of its own), then on the bare X server, checked
# from outside with X tools: it ends through Projekt > Konec and through the
# window manager's close (idle and during a run), the city window and the
# palette ask for no window-menu, minimise or maximise decorations, message
# boxes and dialogs are centred, the keyboard is where the pupil expects it
# after every box, menu and dialog, a held key acts once, a loop without
# actions can be paused and stopped, minimising one tool window hides no other,
# and the zoom keys act under Czech and US keyboard layouts.
# Exits 77 (skipped) when Xvfb or openbox cannot be started.
set -uo pipefail

vokin=$(realpath "${1:?usage: plocha.sh PATH-TO-vokin}")
WAIT=${VOKIN_DESKTOP_WAIT:-30}   # seconds for anything to happen; generous for loaded machines

for nastroj in Xvfb openbox xdotool xprop xwininfo wmctrl xdpyinfo setxkbmap import convert; do
  if ! command -v "$nastroj" >/dev/null 2>&1; then
    echo "SKIP: $nastroj is not installed (scripts/setup installs it)"
    exit 77
  fi
done

pids=()
prac=$(mktemp -d)
# Stops everything this test started, by its own process ids, youngest first.
zastav() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  sleep 0.5
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -9 "${pids[i]}" 2>/dev/null; done
  pids=()
}
uklid() {
  zastav
  rm -rf "$prac"
}
trap uklid EXIT

selhani=0
chyba() { echo "FAIL: $*"; selhani=1; }
ok() { echo "ok: $*"; }

# Polls a command until it succeeds; false after WAIT seconds.
dokud() {
  local konec=$((SECONDS + WAIT))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS >= konec)) && return 1
    sleep 0.2
  done
}

# A display of its own: the first free number from 70 on, with openbox on it.
# A server or window manager that does not come up (a number taken meanwhile,
# a server of an earlier run still going down) is given up for the next free
# number, three times at most.
cislo=70
for pokus in 1 2 3; do
  while [ -e "/tmp/.X11-unix/X$cislo" ] || [ -e "/tmp/.X$cislo-lock" ]; do cislo=$((cislo + 1)); done
  export DISPLAY=":$cislo"
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$prac/xvfb.log" 2>&1 &
  pids+=($!)
  if dokud xdpyinfo; then
    openbox --sm-disable >"$prac/openbox.log" 2>&1 &
    pids+=($!)
    dokud sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' && break
    echo "openbox did not start on $DISPLAY:"; cat "$prac/openbox.log"
  else
    echo "Xvfb did not start on $DISPLAY:"; cat "$prac/xvfb.log"
  fi
  zastav
  if ((pokus == 3)); then echo "SKIP: no X server with openbox could be started"; exit 77; fi
  cislo=$((cislo + 1))
done

unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb
# The zoom the application remembers stays in this test's folder.
export XDG_CONFIG_HOME=$prac/config

okno() { xdotool search --all --pid "$aplikace" --name "^$1\$" 2>/dev/null | head -1; }
# Waits until the started application shows its main window and console.
spust() {
  (cd "$prac" && exec "$vokin") >"$prac/vokin.log" 2>&1 &
  aplikace=$!
  pids+=("$aplikace")
  ma_okno() { [ -n "$(okno "$1")" ]; }
  dokud ma_okno 'Vokin 98' && dokud ma_okno 'Nové příkazy' || return 1
  hlavni=$(okno 'Vokin 98')
  konzole=$(okno 'Nové příkazy')
  # The windows are placed again while the window manager frames them.
  sleep 2.5
}
# A message box: a window titled like the main window that is not it.
box=""
hledej_box() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$aplikace" --name '^Vokin 98$' 2>/dev/null); do
    [ "$w" != "$hlavni" ] && box=$w && return 0
  done
  return 1
}
# The client area of a window (X, Y, WIDTH, HEIGHT) and the frame the window
# manager put around it (l, r, t, b).
misto() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
}
skoncila() { ! kill -0 "$aplikace" 2>/dev/null; }
boxu() { xdotool search --onlyvisible --name '^Vokin 98$' 2>/dev/null | grep -vc "^$hlavni\$"; }
bez_boxu() { [ "$(boxu)" -eq 0 ]; }
# Types a line on the command line and presses Enter.
napis() {
  xdotool windowactivate --sync "$konzole" 2>/dev/null || xdotool windowfocus --sync "$konzole"
  xdotool type --delay 30 "$1"
  xdotool key Return
  sleep 0.3
}
pockej_na_konec() {
  if dokud skoncila; then ok "$1"; else chyba "$1: the process still runs"; kill -9 "$aplikace" 2>/dev/null; fi
  wait "$aplikace" 2>/dev/null
}

# 1. Projekt > Konec ends the process.
if spust; then
  xdotool windowactivate --sync "$hlavni" 2>/dev/null
  xdotool mousemove --window "$hlavni" 25 12 click 1
  sleep 1
  xdotool key Up Return
  pockej_na_konec "Projekt > Konec ends the application"
else
  chyba "the application did not show its windows"; cat "$prac/vokin.log"
fi

# 2. Closing the main window through the window manager, idle.
if spust; then
  wmctrl -i -c "$hlavni"
  pockej_na_konec "the window manager's close of the idle main window ends the application"
fi

# 3. The same during a run of a command typed in (it turns forever).
if spust; then
  for radek in "POCHOP TOC" "DOKUD JE VYCHOD" "OPAKUJ 4" "VLEVO VBOK" "KONEC" "KONEC" "KONEC"; do napis "$radek"; done
  napis "TOC"
  sleep 1
  if skoncila; then chyba "the application ended before it was closed"; fi
  wmctrl -i -c "$hlavni"
  # The taught command is unsaved work: the question comes. A reflexive
  # Return answers Ne (its default) and the run goes on; asked again, Ano
  # (Shift+Tab, then Return) ends.
  if dokud hledej_box; then
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key Return
    if dokud bez_boxu && ! skoncila; then ok "Return on the close question answers Ne"
    else chyba "Return on the close question did not answer Ne"; fi
    wmctrl -i -c "$hlavni"
    if dokud hledej_box; then
      xdotool windowactivate --sync "$box" 2>/dev/null
      xdotool key shift+Tab Return
    fi
  else
    chyba "closing with unsaved work asked nothing"
  fi
  pockej_na_konec "the window manager's close during a run ends the application after its question"
fi

# 4. Decoration hints of the city window and the palette, and 5. a centred
#    message box.
if spust; then
  # _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
  for nazev in "Město" "Úprava města"; do
    id=$(okno "$nazev")
    hodnoty=$(xprop -id "$id" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r priznaky funkce dekorace _ <<<"$hodnoty"
    if [ -z "$hodnoty" ]; then
      chyba "$nazev has no _MOTIF_WM_HINTS"
    elif (((priznaky & 2) == 0)); then
      chyba "$nazev asks for no decorations at all ($hodnoty)"
    elif (((dekorace & (1 | 0x10 | 0x20 | 0x40)) != 0)); then
      chyba "$nazev asks for the window menu, minimise or maximise ($hodnoty)"
    elif (((priznaky & 1) != 0 && (funkce & (1 | 0x8 | 0x10)) != 0)); then
      chyba "$nazev offers minimise or maximise as functions ($hodnoty)"
    else
      ok "$nazev asks for title and border only ($hodnoty)"
    fi
  done

  napis "BLBOST"
  if dokud hledej_box; then
    sleep 1
    misto "$box"
    stredX=$((X - ${l:-0} + (WIDTH + ${l:-0} + ${r:-0}) / 2))
    stredY=$((Y - ${t:-0} + (HEIGHT + ${t:-0} + ${b:-0}) / 2))
    if ((stredX >= 640 - 20 && stredX <= 640 + 20 && stredY >= 512 - 20 && stredY <= 512 + 20)); then
      ok "the message box is centred on the screen (centre $stredX,$stredY)"
    else
      chyba "the message box is not centred: centre $stredX,$stredY, size ${WIDTH}x$HEIGHT at $X,$Y"
    fi
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return
    sleep 0.5
  else
    chyba "no message box appeared for an unknown command"
  fi
  wmctrl -i -c "$hlavni"
  pockej_na_konec "the window manager's close ends the application after a message box"
fi

# 6. Restoring the maximised main window gives its own bounds, title bar on
#    the screen; 7. a minimised modal dialog comes back with the next click.
if spust; then
  wmctrl -i -r "$hlavni" -b remove,maximized_vert,maximized_horz
  sleep 1
  misto "$hlavni"
  # The client area holds the menu bar too, so only its width is exact.
  if ((WIDTH == 433 && Y - ${t:-0} >= 0 && X + WIDTH <= 1280 && Y + HEIGHT <= 1024)); then
    ok "the restored main window is ${WIDTH}x$HEIGHT at $X,$Y, title bar on the screen"
  else
    chyba "the restored main window is ${WIDTH}x$HEIGHT at $X,$Y (frame top ${t:-?})"
  fi
  wmctrl -i -r "$hlavni" -b add,maximized_vert,maximized_horz
  sleep 0.5

  napis "POCHOP TAM"
  xdotool type --delay 30 "OPAKUJ"
  xdotool key Return
  dialog=""
  najdi_dialog() { dialog=$(xdotool search --all --onlyvisible --pid "$aplikace" --name '^Počet opakování$' | head -1); [ -n "$dialog" ]; }
  if dokud najdi_dialog; then
    xdotool windowminimize --sync "$dialog"
    sleep 0.5
    if xwininfo -id "$hlavni" | grep -q IsViewable; then
      # Only the dialog went: the pupil clicks into the blocked main window.
      xdotool mousemove 600 950 click 1
    else
      # The window manager took the whole application (openbox does, the
      # dialog being transient for the main window): the pupil brings the
      # main window back from the window list.
      xdotool windowactivate "$hlavni" 2>/dev/null
    fi
    if dokud sh -c "xwininfo -id $dialog | grep -q IsViewable"; then
      ok "a minimised modal dialog comes back"
      xdotool windowactivate --sync "$dialog" 2>/dev/null
      xdotool key Return
    else
      chyba "the minimised count dialog stayed away after a click"
    fi
  else
    chyba "OPAKUJ without a count opened no dialog"
  fi
  sleep 0.5

  # A minimised city window comes back with the next key on the command line.
  mesto=$(okno "Město")
  xdotool windowminimize --sync "$mesto"
  napis "VLEVO VBOK"
  if dokud sh -c "xwininfo -id $mesto | grep -q IsViewable"; then
    ok "a minimised city window comes back with the next key"
  else
    chyba "the minimised city window stayed away"
  fi
  # Minimising the main window takes the tool windows; restoring brings them.
  xdotool windowminimize --sync "$hlavni"
  sleep 0.5
  if xwininfo -id "$konzole" | grep -q IsViewable || xwininfo -id "$mesto" | grep -q IsViewable; then
    chyba "the tool windows stayed on the screen without the main window"
  else
    xdotool windowactivate "$hlavni" 2>/dev/null
    if dokud sh -c "xwininfo -id $konzole | grep -q IsViewable && xwininfo -id $mesto | grep -q IsViewable"; then
      ok "the tool windows are minimised and restored with the main window"
    else
      chyba "the tool windows did not come back with the main window"
    fi
  fi

  wmctrl -i -c "$hlavni"
  # The question's Ano: Shift+Tab from the default Ne, then Return.
  if dokud hledej_box; then
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key shift+Tab Return
  fi
  pockej_na_konec "the application ends after the restore and the dialog"
fi

# 5. The zoom keys, as Czech and US keyboards produce them: the city window
# grows by 201 pixels a step (10 x 10 fields), 4x would not fit 1280 x 1024.
velikost_mesta() {
  misto "$(okno "Město")"
  [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$1" ]
}
zoom() {
  local klavesy=$1 ocekavana=$2
  xdotool windowactivate --sync "$konzole" 2>/dev/null || xdotool windowfocus --sync "$konzole"
  xdotool key "$klavesy"
  if dokud velikost_mesta "$ocekavana"; then
    ok "$rozlozeni: $klavesy gives a city window of $ocekavana pixels"
  else
    chyba "$rozlozeni: after $klavesy the city window is ${WIDTH}x$HEIGHT, not $ocekavana"
  fi
}
for rozlozeni in us cz; do
  setxkbmap -display "$DISPLAY" "$rozlozeni" || { chyba "setxkbmap $rozlozeni failed"; continue; }
  if ! spust; then
    chyba "$rozlozeni: the application did not show its windows"
    continue
  fi
  if [ "$rozlozeni" = us ]; then
    zoom ctrl+equal 412
    zoom ctrl+plus 613
    zoom ctrl+plus 613
    zoom ctrl+minus 412
    zoom ctrl+0 211
  else
    zoom ctrl+plus 412
    zoom ctrl+KP_Add 613
    zoom ctrl+KP_Subtract 412
    zoom ctrl+eacute 211
    zoom ctrl+plus 412
  fi
  wmctrl -i -c "$hlavni"
  pockej_na_konec "$rozlozeni: the application ends after zooming"
done
# The last zoom (2x, under cz) is remembered for the next start.
setxkbmap -display "$DISPLAY" us
if spust; then
  if dokud velikost_mesta 412; then ok "the zoom is remembered"; else chyba "the zoom was not remembered"; fi
  wmctrl -i -c "$hlavni"
  pockej_na_konec "the application ends"
fi

# From here on the keyboard and the windows, as a pupil meets them: first
# under openbox, then on the bare X server.

# The robot's place: the box of the yellow pixels in the city window's picture.
# (The caption changes: "Město - 9" on nine marks.)
mesto_okno() { xdotool search --all --pid "$aplikace" --name '^Město' 2>/dev/null | head -1; }
obraz_mesta() {
  local m
  m=$(mesto_okno)
  # Never an empty id: import would wait for a click.
  [ -n "$m" ] && timeout 20 import -window "$m" png:- 2>/dev/null
}
robot() { obraz_mesta | convert png:- -fill black +opaque '#FFFF00' -format '%@' info: 2>/dev/null; }
# Clicks a palette control given by its place at 120 pixels per inch.
paleta_klik() {
  local p sirka
  p=$(okno 'Úprava města')
  sirka=$(xwininfo -id "$p" | sed -n 's/.*Width: *//p')
  xdotool mousemove --window "$p" $(($1 * sirka / 153)) $(($2 * sirka / 153)) click 1
}
paleta_mys() {
  local p sirka
  p=$(okno 'Úprava města')
  sirka=$(xwininfo -id "$p" | sed -n 's/.*Width: *//p')
  xdotool mousemove --window "$p" $(($1 * sirka / 153)) $(($2 * sirka / 153))
}
klavesnice_palety() { paleta_klik 76 92; sleep 0.5; }
# The top of the stacking order among the given windows.
nejvyse() {
  local id
  if [ -n "${spravce:-}" ]; then
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do :; done
    printf '%d\n' "$id"
  else
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) ".*/\1/p' | while read -r id; do
      xwininfo -id "$id" | grep -q IsViewable && { printf '%d\n' "$id"; break; }
    done
  fi
}
# A dialog by its caption, shown and on top of every window.
dialog_nahore() {
  local d
  d=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
  [ -n "$d" ] && [ "$(nejvyse)" = "$d" ]
}
# The centre of a window's frame is the screen's, within 20 px.
vystreden() {
  misto "$1"
  local sx=$((X - ${l:-0} + (WIDTH + ${l:-0} + ${r:-0}) / 2)) sy=$((Y - ${t:-0} + (HEIGHT + ${t:-0} + ${b:-0}) / 2))
  ((sx >= 620 && sx <= 660 && sy >= 492 && sy <= 532))
}
# The robot moved once by the arrow: the yellow box 20 px away, the same size.
posun() {
  local pred=$1 po=$2 dx=$3 dy=$4 px py qx qy
  px=$(cut -d+ -f2 <<<"$pred"); py=$(cut -d+ -f3 <<<"$pred")
  qx=$(cut -d+ -f2 <<<"$po"); qy=$(cut -d+ -f3 <<<"$po")
  ((qx - px == dx && qy - py == dy))
}
krok_posune() {
  local pred po
  pred=$(robot)
  xdotool type --delay 30 "krok"
  xdotool key Return
  sleep 0.5
  po=$(robot)
  [ -n "$pred" ] && [ "$pred" != "$po" ]
}

# The way back: a command runs into a wall; Left three times in the city
# window shows the step three actions back in the caption and the robot three
# fields back; a typed line shows the present again.
je_box() { [ "$(boxu)" -gt 0 ]; }
cesta_zpet() {
  local rezim=$1 pred po nazev m dx dy
  for r in "POCHOP ZED" "DOKUD NENI ZED" "KROK" "KONEC" "VLEVO VBOK" "VLEVO VBOK" "DOKUD NENI ZED" "KROK" \
           "KONEC" "KROK" "KONEC"; do napis "$r"; done
  napis "ZED"
  dokud je_box && xdotool key Return
  dokud bez_boxu
  pred=$(robot)
  # A click is the pupil's choice of window, also right after a box.
  sleep 2
  m=$(mesto_okno)
  xdotool mousemove --window "$m" 30 30 click 1
  sleep 0.5
  xdotool key Left; sleep 0.2; xdotool key Left; sleep 0.2; xdotool key Left; sleep 0.5
  nazev=$(xdotool getwindowname "$m")
  po=$(robot)
  dx=$(($(cut -d+ -f2 <<<"$po") - $(cut -d+ -f2 <<<"$pred")))
  dy=$(($(cut -d+ -f3 <<<"$po") - $(cut -d+ -f3 <<<"$pred")))
  if [[ $nazev =~ ^Město\ –\ zpět:\ krok\ ([0-9]+)\ z\ ([0-9]+)$ ]] &&
     ((BASH_REMATCH[1] + 3 == BASH_REMATCH[2])) && ((dx * dx + dy * dy == 3600 && dx * dy == 0)); then
    ok "$rezim: Left three times in the city window shows three actions back ($nazev)"
  else
    chyba "$rezim: the way back showed \"$nazev\", the robot $pred -> $po"
  fi
  xdotool mousemove 640 1000
  napis "POCHOP NIC"
  napis "KONEC"
  nazev=$(xdotool getwindowname "$m")
  if [[ $nazev != *zpět* ]] && [ "$(robot)" = "$pred" ]; then ok "$rezim: a typed line shows the present again"
  else chyba "$rezim: after a typed line the city window shows \"$nazev\", the robot $(robot)"; fi
}

kontroly() {
  local rezim=$1 pred po i d
  spust || { chyba "$rezim: the application did not show its windows"; return; }

  # Each dialog's first showing, also of those made on first use: on the screen, on top.
  napis "POCHOP TAM"
  xdotool type --delay 30 "OPAKUJ"; xdotool key Return
  if dokud dialog_nahore 'Počet opakování'; then ok "$rezim: the count dialog's first showing is on top"
  else chyba "$rezim: the count dialog's first showing is not on top"; fi
  xdotool key Return; sleep 0.3
  xdotool type --delay 30 "DOKUD"; xdotool key Return
  if dokud dialog_nahore 'Výběr podmínky'; then ok "$rezim: the condition dialog's first showing is on top"
  else chyba "$rezim: the condition dialog's first showing is not on top"; fi
  xdotool key Return; sleep 0.3
  for r in KONEC KONEC KONEC; do napis "$r"; done
  xdotool key shift+F2
  if dokud dialog_nahore 'Uložení'; then ok "$rezim: the file dialog's first showing is on top"
  else chyba "$rezim: the file dialog's first showing is not on top"; fi
  xdotool key Escape; sleep 0.3
  xdotool mousemove --window "$hlavni" 70 12 click 1; sleep 0.5
  xdotool key Up Return
  if dokud dialog_nahore 'Vokinova rychlost'; then ok "$rezim: the speed dialog's first showing is on top"
  else chyba "$rezim: the speed dialog's first showing is not on top"; fi
  xdotool key Return; sleep 0.5

  # After Projekt > Konec > Ne, and after a menu closed with Esc, the next
  # typed letter is not lost.
  xdotool mousemove --window "$hlavni" 25 12 click 1; sleep 0.5
  xdotool key Up Return
  if dokud hledej_box; then
    xdotool key Escape; sleep 0.05
    if krok_posune; then ok "$rezim: after Konec > Ne the next krok moves the robot"
    else chyba "$rezim: after Konec > Ne krok did not move the robot"; fi
  else
    chyba "$rezim: Projekt > Konec asked nothing with unsaved work"
  fi
  dokud bez_boxu || xdotool key Return
  xdotool mousemove --window "$hlavni" 70 12 click 1; sleep 0.5
  xdotool key Escape; sleep 0.05
  if krok_posune; then ok "$rezim: after a menu closed with Esc krok moves the robot"
  else chyba "$rezim: after a menu closed with Esc krok did not move the robot"; fi
  dokud bez_boxu || xdotool key Return

  # Keyboard mode: Enter closing a box acts no more in the palette.
  klavesnice_palety
  xdotool key Return; sleep 0.5
  pred=$(robot)
  xdotool key ctrl+F11
  if dokud hledej_box; then
    xdotool key Return; sleep 0.8
    if bez_boxu && [ "$(robot)" = "$pred" ] && [ "$(obraz_mesta | convert png:- -fill black +opaque '#FF0000' -format '%@' info:)" != "0x0+0+0" ]; then
      ok "$rezim: Enter closing the Fixovat notice leaves the marks"
    else
      chyba "$rezim: Enter closing the Fixovat notice acted in the palette"
    fi
  else
    chyba "$rezim: Fixovat showed no notice"
  fi
  # Two boxes in a row (nine marks and three more), then an arrow.
  xdotool key 3; sleep 0.5
  for i in 1 2 3; do dokud hledej_box && { xdotool key Return; sleep 0.5; }; done
  pred=$(robot)
  xdotool key Left; sleep 0.5
  po=$(robot)
  if bez_boxu && posun "$pred" "$po" -20 0; then ok "$rezim: after boxes in a row an arrow moves the robot"
  else chyba "$rezim: after boxes in a row the arrow did nothing ($pred -> $po)"; fi
  # A held arrow moves the robot once.
  pred=$(robot)
  xdotool keydown Up; sleep 1.5; xdotool keyup Up; sleep 0.5
  po=$(robot)
  if posun "$pred" "$po" 0 -20; then ok "$rezim: a held arrow moves the robot once"
  else chyba "$rezim: a held arrow moved the robot $pred -> $po"; fi
  klavesnice_palety

  # Pause, then stop, clicked during a loop without actions.
  for r in "POCHOP ZAMRZ" "DOKUD NENI ZNACKA" "KONEC" "KONEC"; do napis "$r"; done
  xdotool type --delay 30 "ZAMRZ"; xdotool key Return
  sleep 0.3
  paleta_klik 116 39
  sleep 2
  if bez_boxu; then
    paleta_klik 36 39
    sleep 1.5
    if bez_boxu && krok_posune; then ok "$rezim: pause holds a loop without actions, stop ends it without Zamrzl!"
    else chyba "$rezim: the loop without actions did not stop cleanly"; fi
  else
    chyba "$rezim: Zamrzl! came although the run was paused"
  fi
  dokud bez_boxu || xdotool key Return

  # A palette hint while the console is active.
  xdotool windowactivate --sync "$konzole" 2>/dev/null || xdotool windowfocus --sync "$konzole"
  pred=$(xdotool search --onlyvisible --class vokin 2>/dev/null | wc -l)
  paleta_mys 20 20
  if dokud sh -c "[ \$(xdotool search --onlyvisible --class vokin 2>/dev/null | wc -l) -gt $pred ]"; then
    ok "$rezim: a palette hint shows while the console is active"
  else
    chyba "$rezim: no palette hint while the console is active"
  fi
  xdotool mousemove 640 1000

  if [ -n "${spravce:-}" ]; then
    cesta_zpet "$rezim"
    # Minimising the console leaves the others; after it comes back, a click
    # on the backdrop leaves the tool windows above the main window.
    xdotool windowminimize --sync "$konzole"
    sleep 0.5
    if xwininfo -id "$hlavni" | grep -q IsViewable && xwininfo -id "$(mesto_okno)" | grep -q IsViewable &&
       xwininfo -id "$(okno 'Úprava města')" | grep -q IsViewable; then
      ok "$rezim: minimising the console leaves the other windows"
    else
      chyba "$rezim: minimising the console hid other windows"
    fi
    xdotool windowactivate --sync "$konzole" 2>/dev/null
    xdotool mousemove 640 1000 click 1; sleep 1
    d=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | awk '{print $1}')
    if [ "$(printf '%d' "$d")" = "$hlavni" ]; then ok "$rezim: the tool windows stay above the clicked main window"
    else chyba "$rezim: a click on the backdrop buried the tool windows"; fi

    # Every dialog centred at each of 30 openings. The window manager may place
    # a dialog first; the application centres it again as it appears.
    d=0 mimo=""
    stred() {
      dokud hledej_dialog "$1" || return 0
      dokud vystreden "$dialog" && return 0
      misto "$dialog"
      d=$((d + 1)) mimo="$mimo $1 ${WIDTH}x$HEIGHT+$X+$Y ($l,$r,$t,$b);"
    }
    for i in $(seq 30); do
      xdotool key shift+F2
      stred 'Uložení'
      xdotool key Escape; dokud sh -c "! xdotool search --onlyvisible --name '^Uložení\$' >/dev/null"
      xdotool windowactivate --sync "$konzole" 2>/dev/null
      xdotool type --delay 10 "POCHOP S$i"; xdotool key Return
      xdotool type --delay 10 "OPAKUJ"; xdotool key Return
      stred 'Počet opakování'
      xdotool key Return; sleep 0.2
      xdotool type --delay 10 "KDYZ"; xdotool key Return
      stred 'Výběr podmínky'
      xdotool key Return; sleep 0.2
      # OPAKUJ, KDYZ with its JINAK part, and the definition.
      for r in KONEC KONEC KONEC KONEC; do xdotool type --delay 10 "$r"; xdotool key Return; done
    done
    if ((d == 0)); then ok "$rezim: the file, count and condition dialogs centred at 30 openings each"
    else chyba "$rezim: $d of 90 dialog openings stayed off centre:$mimo"; fi
  fi

  wmctrl -i -c "$hlavni" 2>/dev/null || xdotool key --window "$hlavni" alt+F4
  kill "$aplikace" 2>/dev/null
  wait "$aplikace" 2>/dev/null
}
dialog=""
hledej_dialog() { dialog=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1); [ -n "$dialog" ]; }

# At the zoom of a first start (1x), which the checks' pixel offsets assume.
rm -rf "$XDG_CONFIG_HOME"
spravce=1
kontroly "openbox"
# The bare X server: the window manager goes.
kill "${pids[1]}" 2>/dev/null
sleep 1
xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
spravce=""
kontroly "bare X"
exit $selhani
