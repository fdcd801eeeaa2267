#!/usr/bin/env bash
# The sanitizer run (not part of CI: it takes far longer). Builds the program
# and the tests with the address and undefined-behaviour sanitizers in a build
# folder of its own and runs the whole suite; then builds the libFuzzer targets
# with clang and runs each for a while.
#   LIFTWISE_SANITIZE_DIR  the sanitizer build folder (build-sanitize)
#   LIFTWISE_FUZZ_DIR      the fuzz build folder (build-fuzz)
#   LIFTWISE_FUZZ_SECONDS  how long each fuzz target runs (60)
# Leak reports are off (Qt and the libraries it loads keep memory to the end on
# purpose); ASAN_OPTIONS=detect_leaks=1 in the environment turns them on.
# The exit status is non-zero when a test failed or a fuzz target found something.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" || exit 1
build="${LIFTWISE_SANITIZE_DIR:-$here/build-sanitize}"
fuzz_build="${LIFTWISE_FUZZ_DIR:-$here/build-fuzz}"
seconds="${LIFTWISE_FUZZ_SECONDS:-60}"
status=0

# clang and its sanitizer and libFuzzer runtime, for the fuzz targets.
"$here/scripts/install-packages.sh" clang libclang-rt-14-dev llvm || exit 1

echo "== The suite with the address and undefined-behaviour sanitizers ($build)"
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" || exit 1
fi
cmake --build "$build" --parallel "$(nproc)" || exit 1
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ] && [ -z "${QTWEBENGINE_DISABLE_SANDBOX:-}" ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 1200 \
  -E '^tst_browser$') || status=1
# The web engine (Chromium, inside Qt WebEngine) frees some of its own objects
# with a size of its own, which the address sanitizer takes for a mismatch:
# the Browser view's test runs without that one check.
(cd "$build" && ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
  ctest --output-on-failure --timeout 1200 -R '^tst_browser$') || status=1

echo "== The fuzz targets, ${seconds} s each ($fuzz_build)"
if [ ! -f "$fuzz_build/build.ninja" ]; then
  cmake -S "$here" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DLW_FUZZ=ON || exit 1
fi
cmake --build "$fuzz_build" --target lw_rtf_fuzz fuzz_formula fuzz_template fuzz_history ||
  exit 1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run_fuzz() {
  local name="$1" program="$2"
  shift 2
  mkdir -p "$work/$name"
  echo "-- $name"
  if ! (cd "$work" && "$program" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$work/$name" "$@"); then
    status=1
    echo "$name found a problem; the input that shows it:"
    ls "$work/$name"-* 2>/dev/null
    mkdir -p "$fuzz_build/findings" && cp "$work/$name"-* "$fuzz_build/findings/" 2>/dev/null
  fi
}
run_fuzz lw_rtf_fuzz "$fuzz_build/bin/lw_rtf_fuzz" "$here/tests/data/rtf"
run_fuzz fuzz_formula "$fuzz_build/fuzz/fuzz_formula"
run_fuzz fuzz_template "$fuzz_build/fuzz/fuzz_template"
run_fuzz fuzz_history "$fuzz_build/fuzz/fuzz_history" "$here/tests/data/import"
exit "$status"
