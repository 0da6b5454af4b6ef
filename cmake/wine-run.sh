#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in a Wine prefix of its own, made on
# first use. The cross build's tests run through this (it is the toolchain's
# CMAKE_CROSSCOMPILING_EMULATOR).
#
# Usage: wine-run.sh PREFIX PROGRAM.exe [ARGUMENT...]
set -eu
prefix="$1"
shift
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine || true)"
if [ -z "$wine" ]; then
  echo "wine-run.sh: Wine is not installed (Debian: wine64; scripts/install-deps.sh installs it)" >&2
  exit 127
fi

export WINEPREFIX="$prefix" WINEDEBUG=-all
# No Mono or Gecko offers when the prefix is made: nothing here needs them,
# and there is no one to answer.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Arguments and file names are handed over as UTF-8.
export LC_ALL=C.UTF-8
# Programs run with no display, unless they show windows (wine-run-gui.sh).
if [ -z "${LUMIC_WINE_KEEP_DISPLAY:-}" ]; then
  unset DISPLAY WAYLAND_DISPLAY
fi

# Making a prefix takes a while; tests that start together wait for the
# first one to make it instead of making it twice.
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/system.reg" ]; then
      "$wine" wineboot --init >/dev/null 2>&1 || true
      "$(dirname "$wine")/wineserver64" -w 2>/dev/null || wineserver -w 2>/dev/null || true
    fi
  ) 9>"$prefix.lock"
fi
# One Wine server kept up for the prefix while a test starts many short
# runs: a run that begins as the last run's server shuts down can fail with
# status 1 and no message. It stops by itself a minute after the last run.
server="$(dirname "$wine")/wineserver64"
[ -x "$server" ] || server="$(command -v wineserver || true)"
if [ -n "$server" ] && "$server" -p60 >/dev/null 2>&1; then
  # A new server (status 2: one was running). Wine's own background
  # processes (services, devices) start with the first program and live as
  # long as the server; started by the program under test they would hold
  # its standard output and error open for that minute, and CTest, waiting
  # for them to close, would take every test for a minute long. So they
  # start here, with none of the test's streams.
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
exec "$wine" "$@"
