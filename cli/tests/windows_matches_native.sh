#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# lumic.exe, run under Wine, against the host's own lumic: every command on
# the samples and on files with every kind of line end, NUL, Ctrl-Z (0x1A,
# where a Windows stream in text mode stops) and the bytes 0x80-0xFF, from a
# file argument and from standard input. Output and exit status must be the
# same byte for byte. Files whose names hold non-ASCII characters must open.
# A directory as FILE and output into a pipe that closes early end alike.
#
# Usage: windows_matches_native.sh LUMIC_EXE NATIVE_LUMIC SAMPLES_DIR RUNNER...
#   RUNNER...  how to start a Windows program (cmake/wine-run.sh PREFIX)
set -uo pipefail
exe="$1" native="$2" samples="$3"
shift 3
runner=("$@")

if [ ! -x "$native" ]; then
  echo "The host's lumic is missing: $native (build it first: cmake --build --preset default --target lumic)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# The inputs: Latin text for translate and encode, glyph text for decode and
# unicode; the hostile files serve both.
cp "$samples/quenya.txt" latin-sample.txt
"$native" encode latin-sample.txt >glyph-sample.txt
printf 'namarie\r\nElen sila lumenn\r\n\r\nomentielvo\r\n' >crlf.txt
printf 'namarie\rElen sila lumenn\r\romentielvo\r' >lone-cr.txt
printf 'namarie\nElen sila lumenn\n\nomentielvo' >lone-lf.txt
printf 'namarie\r\nCalma\rSarr\n\r\n\rTTA\n\r' >mixed.txt
# (Not "nul.txt": Windows takes that name for its null device.)
printf 'namarie\r\nElen\000sila\r\nignored\r\n' >nul-byte.txt
printf 'namarie\032Elen sila\r\n\032\r\nomentielvo\032\r\n' >ctrl-z.txt
{
  for b in $(seq 128 255); do printf "\\$(printf %03o "$b")"; done
  printf '\r\n'
  for b in $(seq 128 255); do printf "\\$(printf %03o "$b")\r\n"; done
  for b in $(seq 1 255); do [ "$b" -ne 10 ] && [ "$b" -ne 13 ] && printf "\\$(printf %03o "$b")"; done
  printf '\n'
} >high-bytes.txt
printf 'ONE\r\n2147483648\r\nTWO\r\n' >over-the-limit.txt

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# compare NAME ARGUMENTS... [< INPUT]: both programs with the same arguments
# and standard input; output and exit status must match.
compare() {
  local name="$1" input="$2"
  shift 2
  "$native" "$@" <"$input" >"$name.native" 2>"$name.native-err"
  local want=$?
  "${runner[@]}" "$exe" "$@" <"$input" >"$name.windows" 2>"$name.windows-err"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    fail "$name: exit status $got, the host's lumic $want; standard error: $(cat "$name.windows-err")"
  elif ! cmp -s "$name.native" "$name.windows"; then
    fail "$name: output differs from the host's lumic: $(cmp "$name.native" "$name.windows" 2>&1)"
  elif [ "$(tr -d '\r' <"$name.windows-err")" != "$(cat "$name.native-err")" ]; then
    fail "$name: standard error '$(cat "$name.windows-err")', the host's lumic '$(cat "$name.native-err")'"
  fi
  checked=$((checked + 1))
}

checked=0
hostile=(crlf.txt lone-cr.txt lone-lf.txt mixed.txt nul-byte.txt ctrl-z.txt high-bytes.txt)
for command in translate encode decode unicode; do
  case "$command" in
    translate | encode) sample=latin-sample.txt ;;
    *) sample=glyph-sample.txt ;;
  esac
  for file in "$sample" "${hostile[@]}"; do
    compare "$command-$file-argument" /dev/null "$command" "$file"
    compare "$command-$file-stdin" "$file" "$command"
  done
done
for command in translate encode; do
  compare "$command-unicode-argument" /dev/null "$command" --unicode latin-sample.txt
  compare "$command-unicode-stdin" latin-sample.txt "$command" --unicode -
done
# Unicode Tengwar read back, from the exported sample and the hostile files
# (malformed UTF-8 among them: the count on standard error must match too).
"$native" translate --unicode latin-sample.txt >unicode-sample.txt
for file in unicode-sample.txt "${hostile[@]}"; do
  compare "from-unicode-$file-argument" /dev/null from-unicode "$file"
  compare "from-unicode-$file-stdin" "$file" from-unicode
done
compare over-the-limit-argument /dev/null translate over-the-limit.txt
compare over-the-limit-stdin over-the-limit.txt translate

# Non-ASCII file names: one the Windows-1252 code page can spell and one it
# cannot (a program that reads its arguments in the 8-bit code page fails
# on it).
for name in 'Namárië.txt' 'Элен сила.txt'; do
  cp latin-sample.txt "$name"
  compare "non-ascii-name-$name" /dev/null translate "$name"
done

# A directory as FILE: the same message ("Is a directory", where Windows
# itself says only that access is denied) and status.
mkdir a-directory
compare directory-argument /dev/null translate a-directory

# Output into a pipe whose reader leaves after the first line: on Linux
# SIGPIPE ends lumic at its next write, silently, and the shell reports
# 141; lumic.exe must end the same way, where Windows gives the write an
# error instead. Both run with SIGPIPE's default action, as from a
# terminal, whatever this script inherited. The input is far larger than
# a pipe holds.
for _ in $(seq 15000); do cat latin-sample.txt; done >large.txt
closed_pipe() {
  local name="$1"
  shift
  env --default-signal=PIPE "$native" "$@" 2>"$name.native-err" </dev/null | head -1 >"$name.native"
  local want=${PIPESTATUS[0]}
  env --default-signal=PIPE "${runner[@]}" "$exe" "$@" 2>"$name.windows-err" </dev/null |
    head -1 >"$name.windows"
  local got=${PIPESTATUS[0]}
  if [ "$want" -ne 141 ] || [ -s "$name.native-err" ]; then
    fail "$name: the host's lumic was not ended by SIGPIPE (status $want, standard error '$(cat "$name.native-err")')"
  elif [ "$got" -ne "$want" ] || [ -s "$name.windows-err" ]; then
    fail "$name: exit status $got and standard error '$(cat "$name.windows-err")', the host's lumic $want and nothing"
  elif ! cmp -s "$name.native" "$name.windows"; then
    fail "$name: first line differs from the host's lumic"
  fi
  checked=$((checked + 1))
}
closed_pipe closed-pipe-translate translate large.txt
closed_pipe closed-pipe-encode encode large.txt

# The messages for a file that cannot be read name it with the reason on
# both systems; the reasons' wording is the C library's, so only the start
# is compared.
"${runner[@]}" "$exe" translate missing.txt </dev/null >missing.out 2>missing.err
status=$?
if [ "$status" -ne 2 ] || [ -s missing.out ] || ! grep -q '^lumic: missing.txt: .' missing.err; then
  fail "missing file: exit status $status, standard error '$(cat missing.err)'"
fi
checked=$((checked + 1))

echo "$checked comparisons, $failures failed"
[ "$failures" -eq 0 ]
