#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian packages from a build tree and checks them.
#
# Usage: check_packages.sh STEP BUILD_DIR DEB_DIR VERSION SOURCE_DIR RELEASE
#   build           cpack makes lumic-cli_VERSION_*.deb and lumic_VERSION_*.deb in DEB_DIR
#   contents        each package holds exactly its files, with computed
#                   dependencies, lumic depending on this lumic-cli; built
#                   from a commit that is not a release, its version sorts
#                   above the last release (RELEASE, project()'s version,
#                   when no tag is reachable) and names the commit; lumic
#                   links the system's C++ library
#   lintian         lintian finds no error and no warning
#   cli-without-qt  lumic-cli neither depends on a Qt package nor links a Qt library
set -euo pipefail
step="$1" build="$2" debs="$3" version="$4" source="$5" release="$6"
here="$(dirname "$0")"
source "$here/expected_files.sh"
require_tools cpack dpkg-deb

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "packages ($step): all checks passed"
}

deb_of() {
  local found=("$debs/$1_${version}_"*.deb)
  [ -f "${found[0]}" ] || { echo "no package $1 $version in $debs (the build step makes it)" >&2; exit 1; }
  echo "${found[0]}"
}

case "$step" in
  build)
    rm -rf "$debs"
    cpack --config "$build/CPackConfig.cmake" -B "$debs" >"$build/cpack.log" 2>&1 ||
      { cat "$build/cpack.log" >&2; exit 1; }
    deb_of lumic-cli >/dev/null
    deb_of lumic >/dev/null
    finish
    ;;

  contents)
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    for package in lumic-cli lumic; do
      deb="$(deb_of "$package")"
      [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "$deb is not $package"
      [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$package is not version $version"
      [ "$(dpkg-deb -f "$deb" Section)" = text ] || fail "$package: section"
      dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "$package: maintainer"
      # The files, without the directories, relative to the prefix /usr.
      dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort \
        >"$scratch/$package.actual"
      # Computed dependencies name the C library with a version.
      dpkg-deb -f "$deb" Depends | grep -Eq 'libc6 \(>= [0-9.]+\)' ||
        fail "$package: dependencies not computed by dpkg-shlibdeps"
      # Programs are root's and executable by all.
      dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $6 ~ /^\.\/usr\/bin\// && ($1 != "-rwxr-xr-x" || $2 != "root/root")' \
        >"$scratch/bad-modes"
      [ ! -s "$scratch/bad-modes" ] || { cat "$scratch/bad-modes" >&2; fail "$package: program modes"; }
    done
    cli_files | diff -u - "$scratch/lumic-cli.actual" >&2 || fail "lumic-cli holds other files"
    desktop_files | diff -u - "$scratch/lumic.actual" >&2 || fail "lumic holds other files"
    depends="$(dpkg-deb -f "$(deb_of lumic)" Depends)"
    grep -Fq "lumic-cli (= $version)" <<<"$depends" || fail "lumic does not depend on lumic-cli $version: $depends"

    # A package of a newer commit upgrades the installed one: one built from
    # a commit after the last release sorts above that release and names
    # the commit.
    git=(git -C "$source")
    top="$("${git[@]}" rev-parse --show-toplevel 2>/dev/null || true)"
    if [ -n "$top" ] && [ "$(realpath "$top")" = "$(realpath "$source")" ] &&
       ! "${git[@]}" describe --tags --exact-match --match 'v[0-9]*' HEAD >/dev/null 2>&1; then
      last="$("${git[@]}" describe --tags --abbrev=0 --match 'v[0-9]*' HEAD 2>/dev/null || echo "v$release")"
      dpkg --compare-versions "$version" gt "${last#v}" ||
        fail "version $version of a commit after ${last#v} does not sort above it"
      head="$("${git[@]}" rev-parse --short=7 HEAD)"
      [[ "$version" == *"$head"* ]] || fail "version $version does not name the commit $head"
    fi

    # lumic uses the system's C++ library, so that its security updates
    # reach lumic too, rather than a copy linked in.
    grep -q 'libstdc++6' <<<"$(dpkg-deb -f "$(deb_of lumic-cli)" Depends)" ||
      fail "lumic-cli does not depend on libstdc++6: lumic carries its own copy of the C++ library"

    # The home page as configured, none when it is not.
    homepage="$(sed -n 's/^LUMIC_HOMEPAGE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")"
    for package in lumic-cli lumic; do
      [ "$(dpkg-deb -f "$(deb_of "$package")" Homepage)" = "$homepage" ] ||
        fail "$package names another home page than '$homepage'"
    done
    grep -q 'libqt6widgets6' <<<"$depends" || fail "lumic does not depend on Qt Widgets: $depends"
    finish
    ;;

  lintian)
    require_tools lintian
    # Every tag down to the informational ones is shown; errors and warnings
    # fail. (lintian also warns that it runs as root, CI's user: no finding.)
    status=0
    lintian --fail-on error,warning --display-level '>=info' \
      "$(deb_of lumic-cli)" "$(deb_of lumic)" >"$build/lintian.log" 2>&1 || status=$?
    grep -v 'running with root privileges' "$build/lintian.log" || true
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings (listed above)"
    finish
    ;;

  cli-without-qt)
    require_tools objdump
    deb="$(deb_of lumic-cli)"
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    depends="$(dpkg-deb -f "$deb" Depends)"
    dpkg-deb -x "$deb" "$scratch"
    qt_packages="$(tr ',' '\n' <<<"$depends" | grep -Eio 'libqt[^ ]*' || true)"
    qt_libraries="$(objdump -p "$scratch/usr/bin/lumic" | awk '/NEEDED/ {print $2}' | grep -E '^libQt' || true)"
    [ -z "$qt_packages" ] || fail "lumic-cli depends on Qt:" $qt_packages
    [ -z "$qt_libraries" ] || fail "lumic links Qt:" $qt_libraries
    finish
    ;;

  *)
    echo "unknown step '$step'" >&2
    exit 2
    ;;
esac
