#!/usr/bin/env bash
# Installs the build into a scratch root and checks the launcher entry, icons, metainfo and program there.
# Usage: check-install-tree.sh <build dir> <program title>
set -euo pipefail
build_dir=$1
source "$(dirname "$0")/installed-tree.sh"
title=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

DESTDIR=$scratch/root cmake --install "$build_dir" --prefix /usr > "$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; exit 1; }

check_installed_tree "$scratch/root" "$title"

if ((failures > 0)); then
  echo "$failures problem(s) in the installed tree" >&2
  exit 1
fi
echo "Installed tree is complete; launcher entry: $title"
