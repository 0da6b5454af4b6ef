#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Lumic and runs its tests. Usage: scripts/test.sh [preset]
# Without a preset: every test there is, the Linux suite (the default
# preset, a Debug build), then the Windows programs under Wine
# (scripts/test-windows.sh) and the web page (scripts/test-web.sh).
# With a preset (default, release or asan), that build's suite alone.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -eq 0 ]]; then
  scripts/test.sh default
  scripts/test-windows.sh
  scripts/test-web.sh
  exit
fi
preset="$1"
case "$preset" in
  # The sanitizer build leaves out the benchmarks and the packaging tests.
  asan) scripts/install-deps.sh build test ;;
  *) scripts/install-deps.sh build test packaging bench ;;
esac
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
