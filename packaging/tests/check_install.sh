#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch DESTDIR with prefix /usr and checks what
# was laid out: exactly the expected files, desktop entries and AppStream
# metadata that their validators accept, icons of the right sizes, manual
# pages that render without warnings, the font and licence texts, and a
# lumic that runs from there and transcribes.
#
# Usage: check_install.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build="$1" source="$2" version="$3"
here="$(dirname "$0")"
source "$here/expected_files.sh"
require_tools cmake desktop-file-validate appstreamcli man gzip od cmp

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; exit 1; }
prefix="$root/usr"

# Exactly the expected files, nothing beside them (and nothing outside the
# prefix: DESTDIR is the root of everything installed).
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$scratch/actual"
{ cli_files; desktop_files; } | sed 's|^|usr/|' | LC_ALL=C sort >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/actual" >&2 || fail "installed files differ from the expected list"

for program in lumic lumedit lumtrans; do
  [ -x "$prefix/bin/$program" ] || fail "$program is not executable"
done

# Desktop entries: valid, starting an installed program, with an icon that
# exists in every size.
for id in "${app_ids[@]}"; do
  entry="$prefix/share/applications/$id.desktop"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $id.desktop"
  exec_line="$(sed -n 's/^Exec=//p' "$entry")"
  [ -x "$prefix/bin/${exec_line%% *}" ] || fail "$id.desktop starts '${exec_line%% *}', not installed"
  [ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "$id.desktop names another icon"
  for size in "${icon_sizes[@]}"; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    # The PNG header's width and height, big-endian at bytes 16 to 23.
    dims="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
    [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
  done
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "$id.svg is no SVG"
done
grep -q '^Exec=lumedit %f$' "$prefix/share/applications/io.github.lumic.LumEdit.desktop" ||
  fail "LumEdit's entry does not pass it a file"

# The home page and the screenshots' address as configured; when they are
# not, the files name none.
homepage="$(sed -n 's/^LUMIC_HOMEPAGE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")"
screenshots="$(sed -n 's/^LUMIC_SCREENSHOTS_URL:[A-Z]*=//p' "$build/CMakeCache.txt")"

# AppStream metadata: valid, for the version built, a development release
# when that is a snapshot, its home page the configured one, its
# screenshots among the docs/ images.
case "$version" in
  *+git*) release_type=development ;;
  *) release_type=stable ;;
esac
for id in "${app_ids[@]}"; do
  metainfo="$prefix/share/metainfo/$id.metainfo.xml"
  appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log" >&2; fail "appstreamcli rejects $id.metainfo.xml"; }
  grep -q "<release version=\"$version\" date=\"[0-9-]*\" type=\"$release_type\"" "$metainfo" ||
    fail "$id.metainfo.xml lacks the $release_type release $version"
  [ "$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")" = "$homepage" ] ||
    fail "$id.metainfo.xml names another home page than '$homepage'"
  if [ -z "$screenshots" ] && grep -q '<screenshot' "$metainfo"; then
    fail "$id.metainfo.xml shows screenshots, but no address is configured for them"
  fi
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$id.metainfo.xml launches another entry"
  for image in $(sed -n 's|.*<image>\([^<]*\)</image>.*|\1|p' "$metainfo"); do
    [ -f "$source/docs/${image##*/}" ] && [ "$image" = "$screenshots/${image##*/}" ] ||
      fail "$id.metainfo.xml shows $image, not one of docs/ under '$screenshots'"
  done
done

# Manual pages: rendered by man with every groff warning on, none printed;
# each names the version.
for page in lumic lumedit lumtrans; do
  file="$prefix/share/man/man1/$page.1.gz"
  if ! MANWIDTH=80 man --warnings -l "$file" >"$scratch/$page.txt" 2>"$scratch/$page.err" ||
     [ -s "$scratch/$page.err" ]; then
    cat "$scratch/$page.err" >&2
    fail "$page.1 does not render cleanly"
  fi
  grep -q "^NAME" "$scratch/$page.txt" || fail "$page.1 has no NAME section"
  grep -q "$version" "$scratch/$page.txt" || fail "$page.1 does not name version $version"
done
# One style for the three: the same footer's form and date.
footers="$(for page in lumic lumedit lumtrans; do tail -n1 "$scratch/$page.txt" | awk '{print $1, $2, $3}'; done | sort -u)"
[ "$(wc -l <<<"$footers")" -eq 1 ] || fail "the manual pages differ in their footers: $footers"
# The installed page and completion against the installed lumic's --help.
"$here/check_lumic_help.sh" "$prefix/bin/lumic" \
  "$prefix/share/bash-completion/completions/lumic" "$scratch/lumic.txt" ||
  fail "lumic.1 or the bash completion differs from lumic --help"

# The font as committed; licence texts for the code and the font.
cmp "$source/font/LumicTengwar.ttf" "$prefix/share/fonts/truetype/lumic/LumicTengwar.ttf" ||
  fail "the installed font differs from font/LumicTengwar.ttf"
for doc in "$prefix"/share/doc/*/; do
  grep -q 'Permission is hereby granted, free of charge' "$doc/copyright" || fail "$doc: no MIT text"
  grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$doc/copyright" || fail "$doc: no OFL text"
  gzip -dc "$doc/changelog.gz" | head -n1 | grep -q "^lumic ($version)" || fail "$doc: changelog"
  # The README for users, and every file over 4 kB compressed, as Debian has
  # its documentation (the copyright file excepted).
  cmp "$source/packaging/doc/README.md" "$doc/README.md" || fail "$doc: not the user README"
  for file in "$doc"*; do
    case "$file" in *.gz | */copyright) continue ;; esac
    [ "$(stat -c %s "$file")" -le 4096 ] || fail "$file: over 4 kB and not compressed"
  done
  if [ -n "$homepage" ]; then
    grep -qx "Source: $homepage" "$doc/copyright" || fail "$doc/copyright: no Source: $homepage"
  else
    ! grep -q '^Source:' "$doc/copyright" || fail "$doc/copyright names a source, none is configured"
  fi
done

# The installed lumic, run from the scratch prefix.
[ "$("$prefix/bin/lumic" --version | head -n1)" = "lumic $version" ] || fail "lumic --version"
printf 'Elen sila\n' | "$prefix/bin/lumic" translate >"$scratch/out"
printf '`VjR5 8TjE\r\n' | cmp - "$scratch/out" || fail "installed lumic translate"
"$prefix/bin/lumic" encode "$source/samples/quenya.txt" | "$prefix/bin/lumic" decode >"$scratch/back"
[ -s "$scratch/back" ] || fail "installed lumic encode | decode wrote nothing"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install layout: all checks passed"
