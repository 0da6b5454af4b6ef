#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The versions cmake/Version.cmake gives the commits of a scratch repository,
# checked with dpkg's own comparison: a tagged release is its number; a
# snapshot after it sorts above it and below the next release, and a later
# snapshot (also one of the same day) above an earlier one; a tree
# without git, or one inside another project's repository, is project()'s
# version.
#
# Usage: version_scheme.sh VERSION_CMAKE
set -euo pipefail
version_cmake="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
repo="$scratch/repo"
mkdir "$repo"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# version_of DIR RELEASE: "VERSION DATE KIND" of the tree in DIR.
version_of() {
  cmake -DRELEASE="$2" -DDATE=2026-01-01 -DSOURCE_DIR="$1" -P "$version_cmake" 2>&1
}
# commit WHEN: a commit dated WHEN (UTC).
commit() {
  echo "$1" >>"$repo/file"
  git -C "$repo" add file
  GIT_COMMITTER_DATE="$1 +0000" GIT_AUTHOR_DATE="$1 +0000" git -C "$repo" commit -qm "$1"
}
expect() {  # expect WHAT ACTUAL EXPECTED
  [ "$2" = "$3" ] || fail "$1: '$2', expected '$3'"
}
sorts() {  # sorts A OP B
  dpkg --compare-versions "$1" "$2" "$3" || fail "dpkg does not sort $1 $2 $3"
}

export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_SYSTEM=/dev/null
git -C "$repo" init -q
git -C "$repo" config user.name Tester
git -C "$repo" config user.email tester@example.org

# The release: its tag on HEAD.
commit "2026-12-15 10:00:00"
git -C "$repo" tag v0.1.0
expect "tagged release" "$(version_of "$repo" 0.1.0)" "0.1.0 2026-01-01 stable"

# Snapshots after it: the commits since the tag, the hash; the date is the
# commit's.
commit "2026-12-15 23:30:00"
first="$(version_of "$repo" 0.1.0)"
hash="$(git -C "$repo" rev-parse --short=7 HEAD)"
expect "first snapshot" "$first" "0.1.0+git1.$hash 2026-12-15 snapshot"
first="${first%% *}"
commit "2026-12-15 23:45:00"
same_day="$(version_of "$repo" 0.1.0)"
same_day="${same_day%% *}"
commit "2026-12-16 08:00:00"
next_day="$(version_of "$repo" 0.1.0)"
next_day="${next_day%% *}"
[[ "$next_day" == 0.1.0+git3.* ]] || fail "next day's snapshot: $next_day"

sorts 0.1.0 lt "$first"
sorts "$first" lt "$same_day"
sorts "$same_day" lt "$next_day"
for later in 0.1.1 0.2.0 1.0.0; do sorts "$next_day" lt "$later"; done

# project() already names the next version before its tag: the snapshot
# still counts from the last tag, below that release.
ahead="$(version_of "$repo" 0.2.0)"
[[ "$ahead" == 0.1.0+git3.* ]] || fail "snapshot before the 0.2.0 tag: $ahead"
commit "2026-12-17 08:00:00"
git -C "$repo" tag v0.2.0
expect "second release" "$(version_of "$repo" 0.2.0)" "0.2.0 2026-01-01 stable"
sorts "${ahead%% *}" lt 0.2.0

# A commit in a repository that has no release tag yet counts from the start.
git -C "$repo" tag -d v0.1.0 v0.2.0 >/dev/null
untagged="$(version_of "$repo" 0.1.0)"
[[ "$untagged" == "0.1.0+git5."*" 2026-12-17 snapshot" ]] || fail "snapshot without tags: $untagged"

# No git: a tree unpacked from a tarball, alone or inside another repository.
mkdir "$scratch/tarball" "$repo/vendored"
expect "tree without git" "$(version_of "$scratch/tarball" 0.1.0)" "0.1.0 2026-01-01 stable"
expect "tree inside another repository" "$(version_of "$repo/vendored" 0.1.0)" "0.1.0 2026-01-01 stable"

[ "$failures" -eq 0 ] || exit 1
echo "version scheme: releases and snapshots sort as apt upgrades them ($first < $same_day < $next_day)"
