#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares what `lumic --help` lists with lumic's bash completion and its
# manual page, so that neither drifts from the program: the completion
# offers exactly the commands, and after a command exactly the long
# options, that --help lists; the manual page has an entry for each of them.
#
# Usage: check_lumic_help.sh LUMIC COMPLETION MANUAL
#   MANUAL is the page's scdoc source or the page as man renders it.
set -euo pipefail
lumic="$1" completion="$(realpath "$2")" manual="$3"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

help="$("$lumic" --help)"
help_commands="$(awk '/^Commands:/ {f = 1; next} /^$/ {f = 0} f {print $1}' <<<"$help" | sort)"
help_options="$(awk '/^Options:/ {f = 1; next} /^$/ {f = 0} f' <<<"$help" |
  grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort)"
[ -n "$help_commands" ] || fail "no commands found in lumic --help"
[ -n "$help_options" ] || fail "no options found in lumic --help"

# What the completion offers for the words before the cursor and the word
# at it (the last argument), as bash calls it.
complete_words() {
  bash -c '
    source "$1"; shift
    function="$(complete -p lumic | sed -n "s/.* -F \([^ ]*\) .*/\1/p")"
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    "$function" lumic "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' sh "$completion" "$@" | sed '/^$/d' | sort
}

diff -u <(echo "$help_commands") <(complete_words lumic "") >&2 ||
  fail "the completion's commands differ from lumic --help's"
diff -u <(echo "$help_options") <(complete_words lumic translate --) >&2 ||
  fail "the completion's options for translate differ from lumic --help's"
# After the command, file names: a file of this folder is offered.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/quenya.txt"
[ "$(cd "$scratch" && complete_words lumic translate qu)" = quenya.txt ] ||
  fail "the completion does not offer file names after the command"

# An entry for each: a line holding only the term, or a short option and
# it ("*-h*, *--help*" in scdoc, "-h, --help" rendered).
for term in $help_commands $help_options; do
  grep -Eq -- "^[[:space:]]*(\*?-[a-z]\*?, )?\*?$term\*?\$" "$manual" ||
    fail "the manual page has no entry for $term"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "lumic --help, its bash completion and its manual page agree"
