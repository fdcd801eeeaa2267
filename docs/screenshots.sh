#!/usr/bin/env bash
# Takes the README's screenshots (docs/*.png): Liftwise under Xvfb on a
# generated log (build/bench/lw_generate), with the clock set to the log's
# last day so that the statistics have something to show. Run it again after
# changing a window that a screenshot shows. It builds first when needed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LIFTWISE_BUILD_DIR:-$here/build}"

if [ "${1:-}" != "--inside" ]; then
  "$here/scripts/install-packages.sh" xvfb xauth imagemagick xdotool faketime
  if [ ! -x "$build/bin/liftwise" ] || [ ! -x "$build/bench/lw_generate" ]; then
    "$here/scripts/setup.sh"
  fi
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_DATA_HOME/liftwise" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  "$build/bench/lw_generate" --size small --seed 1 \
    --out "$XDG_DATA_HOME/liftwise/bodybuild.MDB" >/dev/null
  printf '[MAIN]\nGetStarted=N\nShowTips=N\nUSWeights=N\nUSMeasures=N\n' \
    >"$XDG_CONFIG_HOME/LW.ini"
  if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
  fi
  export LIFTWISE_BUILD_DIR="$build"
  xvfb-run -a -s '-screen 0 1280x800x24' bash "$here/docs/screenshots.sh" --inside
  echo "Screenshots written to $here/docs."
  exit 0
fi

# Inside the X server: no window manager, so windows are given the keys
# with xdotool windowfocus, and each step waits for its window to appear.
faketime '2024-06-28 18:00:00' "$build/bin/liftwise" 2>/dev/null &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT

window() { # waits for a window whose title matches $1 and prints its id
  for _ in $(seq 1 120); do
    if id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.25
  done
  echo "no window named '$1' appeared" >&2
  return 1
}
shot() { # $1 window id, $2 file name
  sleep 1 # the last paint of the window
  import -window "$1" "$here/docs/$2"
}

main="$(window '^Liftwise$')"
sleep 2
xdotool windowfocus --sync "$main"
# The only trainee is chosen at start with the routine tree ready: open the
# second day's first program, load its barbell row and take today's
# suggestion into the boxes.
xdotool key --delay 200 ctrl+2 Down Right Down Right Down Down
xdotool key --delay 200 ctrl+3 ctrl+g
shot "$main" main-window.png

xdotool key F8
stats="$(window '^Workout statistics for')"
xdotool windowfocus --sync "$stats"
xdotool key --delay 300 ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
shot "$stats" statistics.png
