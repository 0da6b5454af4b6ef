#!/usr/bin/env bash
# Builds Lumic (release) and starts it on the sample Quenya text.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/cli/lumic translate samples/quenya.txt
