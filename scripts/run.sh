#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds LumTrans, the translator window, optimised and starts it. It needs a
# display (an X11 or Wayland desktop session): that is checked before
# anything is installed or built, so that a machine without one learns it at
# once. Only what building and running need is installed, and only LumTrans
# and the libraries it links are built (the run preset: no tests, no
# benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
run.sh: no display to show LumTrans on (neither DISPLAY nor WAYLAND_DISPLAY
is set). Start it from a desktop session, or use the command-line tool:
  scripts/install-deps.sh build
  cmake --preset run && cmake --build --preset run --target lumic
  build/release/cli/lumic translate samples/quenya.txt
MSG
  exit 1
fi
scripts/install-deps.sh build
cmake --preset run >/dev/null
cmake --build --preset run
exec build/release/translator/window/lumtrans
