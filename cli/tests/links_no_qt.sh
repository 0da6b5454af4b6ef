#!/bin/sh
# Fails when the program given loads any Qt library, or ICU (Qt's Unicode
# libraries), at run time. Usage: links_no_qt.sh PROGRAM
set -eu
libraries="$(ldd "$1")"
echo "$libraries"
if echo "$libraries" | grep -Ei 'libQt|libicu'; then
  echo "$1 loads the libraries above; lumic must run on the C++ library alone" >&2
  exit 1
fi
