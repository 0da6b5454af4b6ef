#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows installer, build/windows-gui/Lumic-<version>-setup.exe,
# with NSIS from the Windows cross build (the windows-cli preset): lumic.exe,
# and lumedit.exe and lumtrans.exe when that build makes them. Prints the
# installer's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build windows windows-packaging
cmake --preset windows-cli >/dev/null

build=build/windows-cli
targets=(lumic installer_icon)
known="$(cmake --build "$build" --target help)"
for program in lumedit lumtrans; do
  if grep -q "^$program:" <<<"$known"; then
    targets+=("$program")
  fi
done
cmake --build "$build" --target "${targets[@]}" >&2

programs="$build/packaging/windows/lumic-programs.nsh"
version="$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$programs")"
out=build/windows-gui
mkdir -p "$out"
# Only this build's installer stays there (every commit is a version).
rm -f "$out"/Lumic-*-setup.exe
setup="$out/Lumic-$version-setup.exe"
makensis -V2 -DPROGRAMS="$PWD/$programs" -DOUTFILE="$PWD/$setup" packaging/windows/lumic.nsi >&2
echo "$setup"
