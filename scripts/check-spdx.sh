#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a tracked source file lacks "SPDX-License-Identifier: MIT" in its
# first five lines, and lists those files. Source files: C++, CMake, shell,
# Python, the web page's sources (JavaScript, HTML, CSS), the packaging sources (SVG icons, desktop entries, metainfo
# templates, manual page sources, shell completions), scripts and makefiles.
# Data is left out: samples, fuzz seeds and dictionaries, images, the font
# and its OFL, JSON (which has no comments) and the Debian changelog and
# copyright templates, whose formats have no place for the line.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while IFS= read -r -d '' file; do
  case "$file" in
    samples/* | docs/* | fuzz/corpus/* | fuzz/dict/* | packaging/debian/*) continue ;;
  esac
  case "$file" in
    *.cpp | *.h | *.cmake | *.in | CMakeLists.txt | */CMakeLists.txt | *.sh | *.py) ;;
    *.svg | *.desktop | *.scd | *.bash | .ci/* | Makefile | */Makefile) ;;
    *.js | *.mjs | *.html | *.css) ;;
    *) continue ;;
  esac
  head -n 5 "$file" | grep -q 'SPDX-License-Identifier: MIT' || missing+=("$file")
done < <(git ls-files -z)

if [ ${#missing[@]} -ne 0 ]; then
  printf 'no SPDX-License-Identifier: MIT line in the first five lines of:\n' >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "check-spdx: every source file carries SPDX-License-Identifier: MIT"
