#!/usr/bin/env bash
# Builds Lumic and runs every test. Usage: scripts/test.sh [preset]
# (preset: default, release or asan; default is a Debug build).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
