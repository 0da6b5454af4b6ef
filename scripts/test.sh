#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Lumic and runs every test. Usage: scripts/test.sh [preset]
# (preset: default, release or asan; default is a Debug build).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
case "$preset" in
  # The sanitizer build leaves out the benchmarks and the packaging tests.
  asan) scripts/install-deps.sh build test ;;
  *) scripts/install-deps.sh build test packaging bench ;;
esac
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
