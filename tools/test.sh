#!/usr/bin/env bash
# Builds Talvikko and runs every test. Installs missing Debian packages when run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
talvikko_ensure_packages
cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"
