#!/bin/sh
# Builds the pattern fuzzer with clang in BUILD_DIR and runs it from the committed corpus; the
# remaining arguments go to libFuzzer, e.g. -seed=1 -runs=100000 or -max_total_time=600.
# Inputs it finds go to BUILD_DIR/found (emptied first, so a run with a seed repeats exactly),
# a crashing input to BUILD_DIR/crash-*.
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [libFuzzer options...]" >&2
  exit 2
fi
build=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
for tool in clang clang++; do
  command -v $tool >/dev/null || { echo "error: $tool is missing (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }
done
launcher=
command -v ccache >/dev/null && launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
[ -f "$build/CMakeCache.txt" ] ||
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target pattern_fuzzer
rm -rf "$build/found"
mkdir -p "$build/found"
exec "$build/pattern_fuzzer" -max_len=4096 -artifact_prefix="$build/" "$@" "$build/found" "$here/corpus"
