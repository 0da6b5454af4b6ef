#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of the named groups (all of them when none is
# named). Each script asks for the groups it uses, so that starting LumTrans
# does not fetch a Windows cross compiler. Safe to run again: packages
# already present are left alone.
#
# Usage: scripts/install-deps.sh [GROUP...]
#   build      configure and build the programs and run the windows
#   test       the test suites and the checks of the sources
#   packaging  the Debian packages and the checks of the installed files
#   bench      the benchmarks (the default and release presets build them)
#   windows    the Windows cross build and Wine to run its tests
#   windows-packaging  the Windows installer (scripts/package-windows.sh)
#   fuzz       the libFuzzer build (clang with its sanitizer runtimes)
#   web        the web page: Emscripten, Node, and fontTools for its WOFF2 font
#   web-test   the web page's tests in a headless browser
set -euo pipefail

group_packages() {
  case "$1" in
    build)
      # The compiler, CMake and Ninja; Qt's Widgets, PrintSupport and Svg;
      # CLI11 for lumic; rsvg-convert for the icons the windows embed, and
      # scdoc for the manual pages (the packaging rules are part of every
      # Linux configuration); git names the version of a build from a
      # checkout. The windows show through Qt's X11 plugin (libqt6gui6),
      # which Wayland desktops serve through XWayland.
      echo build-essential cmake ninja-build git \
           qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev \
           libcli11-dev librsvg2-bin scdoc
      ;;
    test)
      # GoogleTest; python3 with fontTools for the font's checks and the
      # stand-in font; pdftotext and pdfinfo for the printing tests;
      # clang-format and git for the checks of the sources.
      echo libgtest-dev libgmock-dev python3 python3-fonttools poppler-utils clang-format git
      ;;
    packaging)
      # cpack's DEB generator (dpkg-shlibdeps, file), the build flags of
      # scripts/package.sh, and the validators the packaging tests run.
      echo dpkg-dev file lintian desktop-file-utils appstream man-db groff-base
      ;;
    bench)
      # Google Benchmark; hyperfine for start-up times; valgrind for the
      # instruction counts; python3 for the report.
      echo libbenchmark-dev hyperfine valgrind python3
      ;;
    windows)
      # MinGW-w64, GoogleTest's sources to build for it, Wine to run it, and
      # a virtual X server for the windows' tests; icotool (icoutils) puts
      # the programs' icons together as .ico files.
      echo g++-mingw-w64-x86-64-posix googletest wine64 xvfb xauth icoutils
      ;;
    windows-packaging)
      # NSIS makes the Windows installer.
      echo nsis
      ;;
    fuzz)
      echo build-essential cmake ninja-build clang libclang-rt-14-dev
      ;;
    web)
      # Emscripten compiles the transcribers to WebAssembly (its optimiser
      # runs on Node with Debian's acorn); fontTools with Brotli writes the
      # font as WOFF2; python3 serves the site, with the types of its files
      # (.wasm, .woff2) from media-types.
      echo emscripten nodejs node-acorn cmake ninja-build git python3 python3-fonttools python3-brotli media-types
      ;;
    web-test)
      # Chromium headless driven through WebDriver, and the native lumic
      # (the build group) that the module's output is compared with.
      echo chromium chromium-driver python3-selenium nodejs
      ;;
    *)
      echo "install-deps: no group '$1' (build, test, packaging, bench, windows, windows-packaging, fuzz, web, web-test)" >&2
      return 1
      ;;
  esac
}

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build test packaging bench windows windows-packaging fuzz web web-test)

packages=()
for group in "${groups[@]}"; do
  list="$(group_packages "$group")" || exit 2
  read -r -a listed <<<"$list"
  packages+=("${listed[@]}")
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
