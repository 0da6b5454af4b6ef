#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Lumic as Debian builds its packages (optimised, with debug
# information that the packages strip, and dpkg-buildflags' hardening) and
# makes the two Debian packages in build/packages:
#   lumic-cli_<version>_<arch>.deb  lumic and its manual page
#   lumic_<version>_<arch>.deb      LumEdit, LumTrans and their desktop files,
#                                   the Lumic Tengwar font; needs lumic-cli
# Install them with: apt install ./build/packages/*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build packaging

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

# --fresh: the flags above are read when the build tree is first configured.
cmake --preset package --fresh
cmake --build --preset package
rm -rf build/packages
cpack --preset package
ls -l build/packages/*.deb
