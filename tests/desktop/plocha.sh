#!/usr/bin/env bash
# The built application on a real X server with a real window manager
# (Xvfb + openbox on a display of its own), checked from outside with X tools:
# it ends through Projekt > Konec and through the window manager's close (idle
# and during a run), the city window and the palette ask for no window-menu,
# minimise or maximise decorations, a message box is centred on the screen,
# and the zoom keys act under Czech and US keyboard layouts.
# Exits 77 (skipped) when Xvfb or openbox cannot be started.
set -uo pipefail

vokin=$(realpath "${1:?usage: plocha.sh PATH-TO-vokin}")
WAIT=${VOKIN_DESKTOP_WAIT:-30}   # seconds for anything to happen; generous for loaded machines

for nastroj in Xvfb openbox xdotool xprop xwininfo wmctrl xdpyinfo setxkbmap; do
  if ! command -v "$nastroj" >/dev/null 2>&1; then
    echo "SKIP: $nastroj is not installed (scripts/setup installs it)"
    exit 77
  fi
done

pids=()
prac=$(mktemp -d)
uklid() {
  # Everything this test started, by its own process ids, youngest first.
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  sleep 0.5
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -9 "${pids[i]}" 2>/dev/null; done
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

# A display of its own: the first free number from 70 on.
cislo=70
while [ -e "/tmp/.X11-unix/X$cislo" ] || [ -e "/tmp/.X$cislo-lock" ]; do cislo=$((cislo + 1)); done
export DISPLAY=":$cislo"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$prac/xvfb.log" 2>&1 &
pids+=($!)
if ! dokud xdpyinfo; then
  echo "SKIP: Xvfb did not start on $DISPLAY"; cat "$prac/xvfb.log"; exit 77
fi
openbox --sm-disable >"$prac/openbox.log" 2>&1 &
pids+=($!)
if ! dokud sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
  echo "SKIP: openbox did not start"; cat "$prac/openbox.log"; exit 77
fi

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
  # The taught command is unsaved work: the question comes, Return answers Ano.
  if dokud hledej_box; then
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return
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
  dokud hledej_box && xdotool windowactivate --sync "$box" 2>/dev/null && xdotool key Return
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

exit $selhani
