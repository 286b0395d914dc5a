#!/usr/bin/env bash
# Takes the screenshots shown in the README from the real program in a private X server.
# Usage: tools/take-screenshots.sh BUILT_PROGRAM OUTPUT_DIR
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "$2")
mkdir -p "$out"

xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 2000x1600x24 -nolisten tcp -noreset 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r number <&3
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

start() {
  "$program" & app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -1)
}
stop() { kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
shot() { import -window "$window" "$1"; }

# Places of the controls in the window's client area.
run=(54 54); step=(149 54); stop_button=(221 54); random=(98 133); count=(606 48)
slider_fast=(221 72); mode_pop=(400 59); mode_newpop=(400 80); mode_dpop=(400 101)

start
sleep 2
shot "$out/screenshot-startup.png"

# A slow run of a few hundred iterations: the speed bar ten steps from Fast waits 10 ms an iteration.
slow_run() {
  click "${slider_fast[@]}"
  for _ in $(seq 10); do xdotool key Left; done
  click "${run[@]}"
  sleep "$1"
  click "${stop_button[@]}"
  sleep 0.3
}
# The world 300 iterations after the timer's random reset, one Step click each.
xdotool mousemove --window "$window" "${step[@]}" click --repeat 300 --delay 15 1
sleep 0.5
shot "$out/screenshot-world.png"

click "${count[@]}"
sleep 0.3
shot "$out/screenshot-census.png"
convert "$out/screenshot-census.png" -crop 537x217+312+8 +repage "$out/screenshot-census.png"

click "${mode_newpop[@]}"
click "${random[@]}"
slow_run 4
shot "$out/screenshot-plot-newpop.png"

click "${mode_dpop[@]}"
click "${random[@]}"
slow_run 4
shot "$out/screenshot-plot-dpop.png"
stop

# The same window on a screen of twice the density.
QT_SCALE_FACTOR=2 start
sleep 2
shot "$out/screenshot-scale2.png"
stop
