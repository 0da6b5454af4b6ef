#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Lumic (release) and starts LumTrans, the translator window.
# It needs a display (an X11 or Wayland desktop session).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display to show LumTrans on; without one, use" \
       "build/release/cli/lumic translate samples/quenya.txt" >&2
  exit 1
fi
exec build/release/translator/window/lumtrans
