#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page's tests (CI runs them): builds the site (the web preset) and
# this machine's own lumic (the default preset, if it is not built yet),
# then
#   - runs the WebAssembly module under Node's test runner, its output held
#     to lumic's byte for byte for every command and option, on the samples
#     and on generated lines, and the page's own rules (the lines an edit
#     transcribes again, the font's outlines for the pictures);
#   - opens the page in Chromium headless (WebDriver) on 127.0.0.1 and types
#     into it with real key events: the Tengwar, its copies and downloads
#     held to lumic's, both rule sets, reading back, the SVG, the page's
#     size and its own speed check on 10,000 lines.
# Screenshots of the page are left in build/web/screenshots for a person to
# look at.
set -euo pipefail
cd "$(dirname "$0")/.."
# Configuring the default preset (for the native lumic) needs the test
# suites' and benchmarks' libraries too.
scripts/install-deps.sh build test bench web web-test
started=$SECONDS
scripts/web.sh build
cmake --preset default >/dev/null
cmake --build --preset default --target lumic
LUMIC_SITE="$PWD/build/web/site" LUMIC_NATIVE="$PWD/build/default/cli/lumic" \
  node --test web/tests/module.test.mjs web/tests/site_scripts.test.mjs
/usr/bin/python3 web/tests/page_test.py build/web/site build/default/cli/lumic build/web/screenshots
echo "test-web: passed in $((SECONDS - started)) s; screenshots in build/web/screenshots"
