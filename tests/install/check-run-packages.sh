#!/usr/bin/env bash
# What `make run` installs, asked of the Makefile itself, holds none of the tooling that only the
# tests, the benchmarks or other backends need: a newcomer's first run stays small.
# Usage: check-run-packages.sh <source dir>
set -euo pipefail
source_dir=$1

# What the tooling is, then the shell patterns of its Debian package names.
forbidden=(
  "virtual X server:xvfb"
  "X input driver:xdotool"
  "headless compositor and its tools:sway grim wl-clipboard"
  "Windows emulation:wine*"
  "browser:chromium*"
  "WebAssembly compiler:emscripten"
  "GoogleTest:libgtest* googletest"
  "GoogleMock:libgmock*"
  "Google Benchmark:libbenchmark*"
)

# The test may run under make; its settings must not reach this separate call.
packages=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -s -C "$source_dir" packages-for-run)
if [[ -z $packages ]]; then
  echo "FAIL: the Makefile names no packages for make run" >&2
  exit 1
fi

failures=0
for entry in "${forbidden[@]}"; do
  what=${entry%%:*}
  read -r -a patterns <<<"${entry#*:}"
  for package in $packages; do
    for pattern in "${patterns[@]}"; do
      # The pattern is meant to be matched as a pattern, not as text.
      # shellcheck disable=SC2053
      if [[ $package == $pattern ]]; then
        echo "FAIL: make run installs $package ($what), which only tests or other backends need" >&2
        failures=$((failures + 1))
      fi
    done
  done
done
((failures == 0)) || exit 1
echo "make run installs:" $packages
