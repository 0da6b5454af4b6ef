#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the names of the build's CTest tests: none may carry GoogleTest's
# printing of a parameter ("# GetParam() = 112-byte object <C9-77 ...>"),
# whose bytes change from build to build, so that `ctest -R NAME` and
# `ctest --rerun-failed` find the same test every time; none holds a blank
# or a '#'; and none is longer than LIMIT characters (every line of ctest's
# output is as wide as its longest name).
#
# Usage: check-test-names.sh BUILD_DIR [LIMIT]
# A parameterised suite gets its names from a name generator
# (testsupport/case_name.h); the suites are discovered with NO_PRETTY_VALUES
# (cmake/Testing.cmake).
set -euo pipefail
build="$1" limit="${2:-160}"

names="$(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')"
[ -n "$names" ] || { echo "no tests listed in $build" >&2; exit 1; }

bad="$(grep -E 'GetParam\(\)|TypeParam|-byte object|#|[[:space:]]' <<<"$names" || true)"
long="$(awk -v limit="$limit" 'length($0) > limit' <<<"$names")"
status=0
if [ -n "$bad" ]; then
  echo "Test names with a parameter's printing, a blank or a '#' (give the suite a name generator):" >&2
  echo "$bad" >&2
  status=1
fi
if [ -n "$long" ]; then
  echo "Test names longer than $limit characters:" >&2
  echo "$long" >&2
  status=1
fi
[ "$status" -ne 0 ] || echo "$(wc -l <<<"$names") test names: all readable and stable"
exit "$status"
