#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts known faults into the code one at a time, builds, runs the test
# binaries that cover that code and says which tests caught each fault. A
# fault that no test catches is a gap in the tests.
#
# Usage: scripts/mutation-check.sh [preset] [FAULT...]
#   preset  a configured build preset (default: default)
#   FAULT   names from the list below (default: all of them)
#
# Each fault is a small sed edit of one source file. The file is copied
# aside first and put back afterwards (also when the script is stopped),
# and the last build goes back to the unchanged sources. The script exits
# with status 1 when a fault was missed or could not be applied.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
if [ $# -gt 0 ] && [ -d "build/$1" ]; then preset="$1"; shift; fi
build="build/$preset"

translator_tests=(translator_translum_tests lumic_cli_tests lumtrans_window_test lumtrans_helpers_test)
editor_tests=(lumedit_editor_window_test lumedit_find_start_and_flags_test lumedit_parts_test lumedit_line_editing_test lumedit_find_next_and_menus_test)

# name | file | sed program | which tests
faults=(
  "numeral-9-blank|translator/translum/glyphs.h|s/{'9', 0x95, 0}/{'9', 0x95, 1}/|translator"
  "long-oo-sign|translator/translum/glyphs.h|s/\"~B\", \"~N\", \"~M\"}/\"~B\", \"~B\", \"~M\"}/|translator"
  "u-apostrophe-not-long|translator/translum/glyphs.h|s/\"U'\", \"AA\"/\"U~\", \"AA\"/|translator"
  "mb-read-as-bm|translator/translum/glyphs.h|s/{'w', \"MB\"}/{'w', \"BM\"}/|translator"
  "open-keeps-find-start|editor/window/editor_window_commands.cpp|/^void EditorWindow::replaceDocument/,/^}/{/search_.restart();/d}|editor"
  "new-keeps-find-start|editor/window/editor_window_commands.cpp|/^void EditorWindow::newDocument/,/^}/{/search_.restart();/d}|editor"
  "unedited-line-re-encoded|editor/window/editor_window.cpp|s/std::string glyphs = text == loadedLatin_ ? loadedBytes_ : LatinToGlyphLine/std::string glyphs = LatinToGlyphLine/|editor"
  "paste-joins-lines|editor/window/editor_window.cpp|s/if (text.contains(LineEnd()))/if (false)/|editor"
  "undo-keeps-modified|editor/window/editor_window.cpp|s/setModified(history_.modified());//|editor"
  "key-press-not-modified|editor/window/editor_window.cpp|s/if (IsCharacterKey(key)) setModified(true);//|editor"
  "arrows-reset-find-start|editor/window/editor_window.cpp|s/event->type() == QEvent::KeyPress \&\& IsCharacterKey(static_cast<const QKeyEvent\&>(\*event))/event->type() == QEvent::KeyPress/|editor"
)

selected=("$@")
wanted() {
  [ ${#selected[@]} -eq 0 ] && return 0
  local s
  for s in "${selected[@]}"; do [ "$s" = "$1" ] && return 0; done
  return 1
}

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

tests_for() {
  case "$1" in
    translator) echo "${translator_tests[@]}" ;;
    editor) echo "${editor_tests[@]}" ;;
  esac
}

binary_of() {
  local path
  path="$(find "$build" -type f -name "$1" -perm -u+x | head -n 1)"
  [ -n "$path" ] || { echo "mutation-check: no test binary $1 in $build" >&2; return 1; }
  echo "$path"
}

# Runs the test binaries; prints the failing tests, one per line.
failing_tests() {
  local name bin log
  for name in "$@"; do
    bin="$(binary_of "$name")"
    log="$(mktemp)"
    if ! "$bin" >"$log" 2>&1; then
      # GoogleTest: "[  FAILED  ] Suite.Test"; Qt Test: "FAIL!  : Class::test(row)".
      { grep -E '^\[  FAILED  \] [^ ]+\.[^ ]+' "$log" | grep -v ' listed below' | sed -E 's/^\[  FAILED  \] ([^ ,]+).*/\1/'
        grep -E '^FAIL!  : ' "$log" | sed -E 's/^FAIL!  : ([^( ]+(\([^)]*\))?).*/\1/'
      } | sort -u | sed "s/^/$name: /"
      grep -qE '^\[  FAILED  \]|^FAIL!  : ' "$log" || echo "$name: exited with an error (see $log)"
    fi
    rm -f "$log"
  done
}

build_targets() {
  cmake --build --preset "$preset" -j "$jobs" --target "$@" >/dev/null
}

backup=""
restore() {
  if [ -n "$backup" ] && [ -f "$backup" ]; then
    # A fresh time stamp, so that the next build compiles the file again.
    cp "$backup" "$restore_to"
    touch "$restore_to"
    rm -f "$backup"
    backup=""
  fi
}
trap restore EXIT INT TERM

all_tests=("${translator_tests[@]}" "${editor_tests[@]}")
echo "mutation-check: building the unchanged tree ($preset)"
build_targets "${all_tests[@]}"
baseline="$(failing_tests "${all_tests[@]}")"
if [ -n "$baseline" ]; then
  echo "mutation-check: the unchanged tree already fails; fix that first:" >&2
  echo "$baseline" >&2
  exit 2
fi

status=0
report=()
for entry in "${faults[@]}"; do
  IFS='|' read -r name file program area <<<"$entry"
  wanted "$name" || continue
  restore_to="$file"
  backup="$(mktemp)"
  cp "$file" "$backup"
  sed -i -e "$program" "$file"
  if cmp -s "$file" "$backup"; then
    report+=("NOT APPLIED  $name: the edit found nothing to change in $file")
    status=1
    restore
    continue
  fi
  read -r -a tests <<<"$(tests_for "$area")"
  echo "mutation-check: $name ($file)"
  if ! build_targets "${tests[@]}" 2>/dev/null; then
    report+=("NO BUILD     $name: the faulty code does not compile")
    restore
    continue
  fi
  caught="$(failing_tests "${tests[@]}")"
  restore
  if [ -n "$caught" ]; then
    report+=("CAUGHT       $name by:" "$(echo "$caught" | sed 's/^/               /')")
  else
    report+=("MISSED       $name")
    status=1
  fi
done

echo "mutation-check: rebuilding the unchanged tree"
build_targets "${all_tests[@]}"

echo
printf '%s\n' "${report[@]}"
exit "$status"
