#!/bin/bash
# Starts or stops the private X server (Xvfb) that Windows programs under Wine show their windows
# on, for one prefix directory of wine-run.sh:
#   wine-session.sh start|stop WINE_DIR
# Starting ends whatever Wine still runs in that prefix, so that every window of the session
# reaches this server.
set -eu
action=$1
dir=$(realpath -m "$2")
mkdir -p "$dir"
export WINEPREFIX="$dir/prefix"
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)

stop() {
  [ -d "$WINEPREFIX" ] && "$server" -k 2>/dev/null || true
  if [ -f "$dir/xvfb.pid" ]; then
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    rm -f "$dir/xvfb.pid"
  fi
  rm -f "$dir/display"
}

case $action in
  start)
    stop
    # Xvfb writes the number of the display it found free to the pipe; it runs on by itself. An X
    # server resets when its last client leaves, and refuses the clients that come meanwhile, so it
    # is told not to: a program starting as the previous one ends would fail to open its display.
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    echo $! >"$dir/xvfb.pid"
    read -r -t 20 number <"$fifo"
    rm -f "$fifo"
    echo ":$number" >"$dir/display"
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: $0 start|stop WINE_DIR" >&2
    exit 2
    ;;
esac
