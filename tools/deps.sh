#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing Talvikko need are present.
# As root it installs what is missing; otherwise it prints the one apt-get line to run.
# Usage: source from the other scripts, or run it directly.
set -euo pipefail

TALVIKKO_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  desktop-file-utils libglib2.0-bin dpkg-dev file
  clang libclang-rt-14-dev
)

talvikko_missing_packages() {
  local missing=()
  for p in "${TALVIKKO_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

talvikko_ensure_packages() {
  local missing
  missing=$(talvikko_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing Debian packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "Talvikko needs these Debian packages. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  talvikko_ensure_packages
fi
