#!/bin/bash
# Runs a Windows program under Wine in a prefix of the build's own, never the user's ~/.wine.
#   wine-run.sh WINE_DIR PROGRAM [ARGUMENTS...]
# WINE_DIR holds the prefix, made on first use, and the X display of the session that
# wine-session.sh started there; without a session the program runs without a display.
set -eu
dir=$(realpath -m "$1")
shift
mkdir -p "$dir"
export WINEPREFIX="$dir/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
loader=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# A fresh prefix takes Wine about ten seconds to make; parallel tests wait for the first.
if [ ! -f "$dir/prefix-made" ]; then
  exec 9>"$dir/lock"
  flock 9
  if [ ! -f "$dir/prefix-made" ]; then
    DISPLAY= "$loader" wineboot.exe --init >/dev/null 2>&1
    "$server" -w
    touch "$dir/prefix-made"
  fi
  exec 9>&-
fi

unset DISPLAY
if [ -f "$dir/display" ]; then export DISPLAY=$(cat "$dir/display"); fi
# Wine starts its own system processes (the desktop, services) on the first program's output and
# keeps them running after it; the caller, waiting for the end of that output, would wait for
# them too. The program writes to a file that is passed on when it ends.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
run() {
  status=0
  started=$(date +%s%N)
  "$loader" "$@" >"$output" 2>&1 </dev/null || status=$?
  elapsed_ms=$((($(date +%s%N) - started) / 1000000))
}
run "$@"
# Rarely Wine's loader dies while starting, before the program runs: status 1, nothing printed,
# well under a second. Only that is run once more, and said so; any other failure stands.
if [ $status -eq 1 ] && [ ! -s "$output" ] && [ $elapsed_ms -lt 1000 ]; then
  echo "wine-run.sh: Wine's loader died starting $1 ($elapsed_ms ms, no output); running it once more" >&2
  run "$@"
fi
cat "$output"
if [ $status -ne 0 ] && [ ! -s "$output" ]; then
  echo "wine-run.sh: $1 ended with status $status and printed nothing" >&2
fi
exit $status
