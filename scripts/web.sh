#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lumic in the browser: builds the static site (the web preset: the
# transcribers as WebAssembly, the page, its font) into build/web/site and
# serves it on http://127.0.0.1:8000/ until Ctrl+C. The folder works from any
# static server, without a network (a browser does not run the page's
# modules from a file:// address).
#
# Usage: scripts/web.sh [build]
#   build   only build the site, do not serve it
# LUMIC_WEB_PORT chooses another port.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "" | build) ;;
  *) echo "Usage: scripts/web.sh [build]" >&2; exit 2 ;;
esac

scripts/install-deps.sh web
# Emscripten's JavaScript optimiser needs Debian's acorn, which Node finds
# only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
[ -f build/web/CMakeCache.txt ] || cmake --preset web
cmake --build --preset web
[ "${1:-}" = build ] && exit 0

port="${LUMIC_WEB_PORT:-8000}"
echo "Lumic in the browser: http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
