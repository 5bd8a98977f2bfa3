#!/usr/bin/env bash
# Builds Talvikko and starts it. On the first start a working folder with a sample
# family database is made; its profile file opens the database automatically.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
source tools/deps.sh
talvikko_ensure_packages
echo "Setting up the build of Talvikko..."
cmake --preset default
# Ninja shows each step with its number, the number of steps and how far the build is; the
# first build takes several minutes.
echo "Building Talvikko (the first build takes several minutes)..."
NINJA_STATUS="[%f/%t, %p] " cmake --build --preset default --target talvik talvik_sample
echo "Talvikko is built."

work="${TALVIKKO_WORK:-${XDG_DATA_HOME:-$HOME/.local/share}/talvikko}"
if [ ! -e "$work/sukuprof.dat" ]; then
  mkdir -p "$work"
  "$root/build/default/tools/talvik_sample" "$work"
  echo "Made the working folder $work with a sample family database."
fi
cd "$work"
exec "$root/build/default/shell/talvik"
