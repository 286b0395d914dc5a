#!/usr/bin/env bash
# Builds the Debian package into a scratch directory, checks its control fields and contents, then unpacks
# it and starts the unpacked program on a virtual X display until its window appears.
# Usage: check-package.sh <build dir> <program title> <version>
set -euo pipefail
build_dir=$1
version=$3
source "$(dirname "$0")/installed-tree.sh"
title=$2

scratch=$(mktemp -d)
program_pid=
server_pid=
cleanup() {
  local status=$?
  # Best effort from here on: a stopped program reports its signal, which is no failure of the test.
  set +e
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null; fi
  if [[ -n $server_pid ]]; then kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; fi
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT
for signal in HUP INT PIPE TERM; do trap "exit 143" "$signal"; done

# The tree is built before the tests run. Naming a generator without a preinstall step keeps cpack from
# building it again underneath the other tests; the install step itself is the same.
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" -D CPACK_CMAKE_GENERATOR=Ninja \
  > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/out/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
  echo "FAIL: cpack did not make exactly one .deb" >&2
  cat "$scratch/cpack.log" >&2
  exit 1
fi
deb=${debs[0]}
echo "Package: $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == "$EXECUTABLE" ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version"* ]] || fail "Version is '$(field Version)', the project's is $version"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture is '$(field Architecture)'"
for name in Maintainer Section Description; do
  [[ -n $(field "$name") ]] || fail "no $name field"
done
depends=$(field Depends)
echo "Depends: $depends"
# Only the package names count, whatever versions dpkg-shlibdeps attached.
depends_names=" $(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends" | tr -s ' ') "
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2 qt6-wayland; do
  [[ $depends_names == *" $needed "* ]] || fail "Depends lacks $needed"
done

contents=$(dpkg-deb --contents "$deb")
while read -r path; do
  grep -Eq " \./$path\$" <<<"$contents" || fail "package does not hold /$path"
done < <(expected_files)
outside=$(awk '{ print $6 }' <<<"$contents" | grep -Ev '^\./(usr/.*)?$' || true)
[[ -z $outside ]] || fail "package holds files outside /usr: $outside"
not_root=$(awk '$2 != "root/root" { print $6 }' <<<"$contents")
[[ -z $not_root ]] || fail "package holds files not owned by root: $not_root"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"
check_installed_tree "$root" "$title"
program=$root/usr/bin/$EXECUTABLE
file --brief "$program" | grep -q ", stripped" || fail "/usr/bin/$EXECUTABLE is not stripped"
if ldd "$program" | grep -q 'not found'; then
  fail "unresolved libraries: $(ldd "$program" | grep 'not found')"
fi

if ((failures > 0)); then
  echo "$failures problem(s) in the package" >&2
  exit 1
fi

# Xvfb picks a free display itself and reports its number once it accepts clients.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$scratch/display" > "$scratch/xvfb.log" 2>&1 &
server_pid=$!
if ! read -r -t 20 display_number < "$scratch/display" || [[ -z $display_number ]]; then
  echo "FAIL: Xvfb did not start" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi

mkdir -m 700 "$scratch/home" "$scratch/runtime"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$display_number" HOME="$scratch/home" \
  XDG_RUNTIME_DIR="$scratch/runtime" "$program" > "$scratch/program.log" 2>&1 &
program_pid=$!

if ! window=$(DISPLAY=":$display_number" timeout 30 xdotool search --sync --onlyvisible --name "^$title\$"); then
  echo "FAIL: no window named '$title' appeared" >&2
  kill -0 "$program_pid" 2>/dev/null || echo "The program has ended." >&2
  cat "$scratch/program.log" >&2
  exit 1
fi
echo "The unpacked program shows its window '$title' (id $(head -n 1 <<<"$window"))."
