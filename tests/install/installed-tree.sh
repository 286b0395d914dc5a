# Shared by the install and package tests (sourced): what an installed tree must hold and how to check it.

APP_ID=io.github.lifeteam.GameOfLife
EXECUTABLE=game-of-life
ICON_SIZES=(16 22 24 32 48 64 128 256)

failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Paths relative to the root, as a package lists them.
expected_files() {
  echo "usr/bin/$EXECUTABLE"
  echo "usr/share/applications/$APP_ID.desktop"
  echo "usr/share/metainfo/$APP_ID.metainfo.xml"
  echo "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
  local size
  for size in "${ICON_SIZES[@]}"; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
  done
  echo "usr/share/doc/$EXECUTABLE/copyright"
}

# Prints the value of a key in the [Desktop Entry] group.
desktop_key() {
  awk -F= -v key="$2" '
    /^\[/ { in_entry = ($0 == "[Desktop Entry]"); next }
    in_entry && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$1"
}

check_installed_tree() {
  local root=$1 title=$2 path output

  while read -r path; do
    [[ -f $root/$path ]] || fail "missing /$path"
  done < <(expected_files)

  local program=$root/usr/bin/$EXECUTABLE
  [[ -x $program ]] || fail "/usr/bin/$EXECUTABLE is not executable"
  file --brief "$program" | grep -q '^ELF .* executable' || fail "/usr/bin/$EXECUTABLE is not an ELF executable"

  local desktop=$root/usr/share/applications/$APP_ID.desktop
  if [[ -f $desktop ]]; then
    # Hints are advice about menu placement; errors and warnings break the entry.
    if ! output=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq ': (error|warning):' <<<"$output"; then
      fail "desktop-file-validate rejects the desktop entry: $output"
    fi
    [[ $(desktop_key "$desktop" Type) == Application ]] || fail "desktop entry Type is not Application"
    [[ $(desktop_key "$desktop" Name) == "$title" ]] ||
      fail "desktop entry Name is '$(desktop_key "$desktop" Name)', the program's title is '$title'"
    local exec
    exec=$(desktop_key "$desktop" Exec)
    [[ ${exec%% *} == "$EXECUTABLE" ]] || fail "desktop entry Exec is '$exec', not $EXECUTABLE"
    [[ $(desktop_key "$desktop" Icon) == "$APP_ID" ]] || fail "desktop entry Icon is not $APP_ID"
  fi

  local svg=$root/usr/share/icons/hicolor/scalable/apps/$APP_ID.svg
  if [[ -f $svg ]]; then
    file --brief "$svg" | grep -q '^SVG Scalable Vector Graphics image' || fail "scalable icon is not an SVG"
  fi
  local size png
  for size in "${ICON_SIZES[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    [[ -f $png ]] || continue
    file --brief "$png" | grep -q "^PNG image data, $size x $size," ||
      fail "${size}x${size} icon is $(file --brief "$png")"
  done

  local metainfo=$root/usr/share/metainfo/$APP_ID.metainfo.xml
  if [[ -f $metainfo ]]; then
    output=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
      fail "appstreamcli rejects the metainfo: $output"
    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
      fail "metainfo does not launch $APP_ID.desktop"
    grep -q "<name>$title</name>" "$metainfo" || fail "metainfo name is not '$title'"
  fi
}
