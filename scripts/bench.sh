#!/usr/bin/env bash
# Sets up what is missing, builds, then times the database layer and the main
# window's actions on generated databases of three sizes (small, medium,
# large) and prints one table.
# Arguments go to lw_bench, e.g. --size large or --filter Find.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
build="${LIFTWISE_BUILD_DIR:-$here/build}"
bench="$build/bench/lw_bench"
if [ ! -x "$bench" ]; then
  # A build folder configured before the benchmarks existed: configure it again.
  cmake -S "$here" -B "$build" >/dev/null
  cmake --build "$build" --target lw_generate lw_bench
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ "$(id -u)" -eq 0 ] && [ -z "${QTWEBENGINE_DISABLE_SANDBOX:-}" ]; then
  echo "Running as root: setting QTWEBENGINE_DISABLE_SANDBOX=1 for the browser view."
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$bench" --size small,medium,large "$@"
