# SPDX-License-Identifier: MIT
# The files each package installs, relative to the prefix, one a line and
# sorted: what the install and package tests compare the real lists with.

app_ids=(io.github.lumic.LumEdit io.github.lumic.LumTrans)
icon_sizes=(16 22 24 32 48 64 128 256)

cli_files() {
  printf '%s\n' \
    bin/lumic \
    share/bash-completion/completions/lumic \
    share/doc/lumic-cli/README.md \
    share/doc/lumic-cli/changelog.gz \
    share/doc/lumic-cli/copyright \
    share/man/man1/lumic.1.gz |
    LC_ALL=C sort
}

desktop_files() {
  {
    printf '%s\n' \
      bin/lumedit \
      bin/lumtrans \
      share/doc/lumic/README.md \
      share/doc/lumic/changelog.gz \
      share/doc/lumic/copyright \
      share/fonts/truetype/lumic/LumicTengwar.ttf \
      share/man/man1/lumedit.1.gz \
      share/man/man1/lumtrans.1.gz
    for id in "${app_ids[@]}"; do
      echo "share/applications/$id.desktop"
      echo "share/metainfo/$id.metainfo.xml"
      echo "share/icons/hicolor/scalable/apps/$id.svg"
      for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
      done
    done
  } | LC_ALL=C sort
}

# Fails with a clear message when a program the tests use is missing.
require_tools() {
  local tool missing=()
  for tool in "$@"; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  if [ ${#missing[@]} -ne 0 ]; then
    echo "missing: ${missing[*]} (scripts/install-deps.sh installs them)" >&2
    exit 1
  fi
}
