#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program that shows windows under Wine: on the display
# given, or else on a virtual X server of its own (xvfb-run), in a Wine
# prefix of its own. Its Wine server is stopped afterwards, since the
# server's desktop window belongs to the display, which goes with it.
#
# Usage: wine-run-gui.sh PREFIX PROGRAM.exe [ARGUMENT...]
set -eu
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "wine-run-gui.sh: no display and no xvfb-run (Debian: xvfb, xauth)" >&2
    exit 127
  fi
  export LUMIC_WINE_OWN_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
here="$(dirname "$0")"
status=0
# A virtual X server has no window manager: Wine leaves its windows
# unmanaged there, instead of waiting up to two seconds for a window
# manager's answer each time a window is hidden or destroyed.
if [ -n "${LUMIC_WINE_OWN_DISPLAY:-}" ]; then
  LUMIC_WINE_KEEP_DISPLAY=1 "$here/wine-run.sh" "$1" reg add 'HKCU\Software\Wine\X11 Driver' \
    /v Managed /d N /f >/dev/null 2>&1 || true
fi
LUMIC_WINE_KEEP_DISPLAY=1 "$here/wine-run.sh" "$@" || status=$?
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server="$(command -v wineserver64 || command -v wineserver || true)"
[ -z "$server" ] || WINEPREFIX="$1" "$server" -k 2>/dev/null || true
exit "$status"
