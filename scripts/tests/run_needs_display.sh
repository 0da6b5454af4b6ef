#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/run.sh without a display: it says so and exits with status 1
# before it installs, configures or builds anything. apt-get, sudo,
# dpkg-query, cmake and ninja are stand-ins here that only write down that
# they were called.
#
# Usage: run_needs_display.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/bin"
for tool in apt-get sudo dpkg-query cmake ninja; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$scratch" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$scratch/bin:$PATH" \
  "$source_dir/scripts/run.sh" >"$scratch/out" 2>"$scratch/err" || status=$?

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
[ "$status" -eq 1 ] || fail "run.sh exited with $status, not 1"
grep -q 'no display to show LumTrans on' "$scratch/err" || fail "run.sh did not say that it needs a display"
grep -q 'lumic translate' "$scratch/err" || fail "run.sh did not point to the command-line tool"
if [ -s "$scratch/called" ]; then
  fail "run.sh went on before checking the display:"
  cat "$scratch/called" >&2
fi
cat "$scratch/err" >&2
[ "$failures" -eq 0 ] || exit 1
echo "run.sh without a display: stopped at once with the message"
