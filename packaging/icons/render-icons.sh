#!/usr/bin/env bash
# Renders the launcher icon's PNG sizes from the SVG (192 and 512 for the page's web app
# manifest). The PNGs are committed, so a build needs no converter; run this again (needs
# rsvg-convert from librsvg2-bin) after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
app_id=io.github.lifeteam.GameOfLife
for size in 16 22 24 32 48 64 128 192 256 512; do
  rsvg-convert --width "$size" --height "$size" --format png --output "$app_id-$size.png" "$app_id.svg"
done
