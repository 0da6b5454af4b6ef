#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows cross build (MinGW-w64, windows-cli preset, optimised as
# lumic.exe is handed out) and its tests under Wine: the pure libraries'
# suites, and lumic.exe against this machine's own lumic (built here with
# the default preset if it is not yet). The first run makes a Wine prefix in
# build/windows-cli, which takes about half a minute. Then the Windows
# installer of that build, installed and uninstalled under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
# Configuring the default preset (for the native lumic) needs the test
# suites' and benchmarks' libraries too.
scripts/install-deps.sh build test bench windows
cmake --preset default >/dev/null
cmake --build --preset default --target lumic
cmake --preset windows-cli
cmake --build --preset windows-cli
ctest --preset windows-cli
# The installer made from this build, installed and uninstalled under Wine
# in a scratch prefix (about half a minute).
scripts/test-windows-installer.sh
