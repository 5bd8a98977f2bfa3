#!/usr/bin/env bash
# The distribution folder that `cmake --install` lays out from a build: exactly the files the
# installer copies (and the installer), programs executable, a desktop entry that validates.
# Usage: check-distribution.sh <build folder>
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/dist" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
listing="$(cd "$work/dist" && find . -mindepth 1 | sort | tr '\n' ' ')"
expected="./TALVIKEN.html ./talvik ./talvik.png ./talvikko.desktop ./talvins "
if [ "$listing" != "$expected" ]; then
  echo "distribution folder holds: $listing"
  echo "expected:                  $expected"
  exit 1
fi
for program in talvik talvins; do
  [ -x "$work/dist/$program" ] || { echo "$program is not executable"; exit 1; }
done
desktop-file-validate "$work/dist/talvikko.desktop"
echo "distribution folder: $listing"
