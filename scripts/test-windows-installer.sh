#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, in a scratch Wine prefix: a silent
# install (/S) into the default per-user folder; the files, the Start-menu
# shortcuts and the Add/Remove Programs entry; lumic.exe started from where
# it was installed; then a silent uninstall, after which none of it may be
# left. Then the same into a folder given by /D= that holds a file of the
# user's, which must stay. About 50 seconds, half of it making the prefix.
#
# Each window program is started too, from the installed folder on a
# virtual X server of its own (xvfb-run): its window must show, with its
# caption, and close when asked as its close box asks.
#
# Usage: scripts/test-windows-installer.sh [SETUP.exe]
# Without SETUP.exe, scripts/package-windows.sh builds it first; a SETUP.exe
# given must be made from the current build (its version and files are
# compared with the build's).
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
if [ $# -ge 1 ]; then
  setup="$1"
else
  setup="$(scripts/package-windows.sh | tail -n 1)"
fi
setup="$(realpath "$setup")"
programs_nsh=build/windows-cli/packaging/windows/lumic-programs.nsh
version="$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$programs_nsh")"

# What the installer must put in: lumic.exe, and the window programs the
# build made, each with its shortcut.
# A window program as program:window class:what its caption holds.
files=(LICENSE.txt OFL.txt Uninstall.exe lumic.exe)
shortcuts=()
windows=()
if grep -q '^!define LUMEDIT_EXE' "$programs_nsh"; then
  files+=(lumedit.exe)
  shortcuts+=(LumEdit.lnk)
  windows+=("lumedit.exe:LumicTextEditor:Lumic Text Editor")
fi
if grep -q '^!define LUMTRANS_EXE' "$programs_nsh"; then
  files+=(lumtrans.exe)
  shortcuts+=(LumTrans.lnk)
  windows+=("lumtrans.exe:LumicTextTranslator:Lumic Latin2Tengwar Text Translator")
fi

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
server="$(dirname "$wine")/wineserver64"
[ -x "$server" ] || server="$(command -v wineserver)"

scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all LC_ALL=C.UTF-8
# No Mono or Gecko offers; and no menu entries or file associations made
# for the host's desktop out of the shortcuts the installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  "$server" -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Runs a Windows program and waits for every process it started (the
# uninstaller runs on from a copy of itself).
run() {
  "$wine" "$@" </dev/null
  local status=$?
  "$server" -w
  return $status
}
# Lines as one line of words, for the messages.
words() { tr '\n' ' ' <<<"$1" | sed 's/ $//'; }
# The shortcuts in the Start menu's folder of programs.
links() { find "$start_menu" -maxdepth 1 -iname '*.lnk' -printf '%f\n' 2>/dev/null || true; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_variable() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumic'

run wineboot --init >/dev/null 2>&1 || true
install_dir_win="$(windows_variable LOCALAPPDATA)\\Programs\\Lumic"
install_dir="$(unix_path "$install_dir_win")"
start_menu="$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")"

# The setup program's own version resource, as Explorer reads it.
cmake --build build/windows-cli --target resource_check >/dev/null
numbers="$(sed -n 's/^!define VERSION_NUMBERS "\(.*\)"$/\1/p' "$programs_nsh")"
run build/windows-cli/packaging/windows/resource_check.exe "$setup" "ProductVersion=$version" \
    "Numbers=$numbers" ProductName=Lumic >/dev/null || fail "the setup's version resource is not the build's"

echo "Installing $(basename "$setup") silently"
run "$setup" /S || fail "the installer exited with status $?"

expected="$(printf '%s\n' "${files[@]}" | sort)"
found="$(ls -A "$install_dir" 2>/dev/null | sort || true)"
[ "$found" = "$expected" ] || fail "$install_dir_win holds [$(words "$found")], expected [$(words "$expected")]"
cmp -s "$install_dir/lumic.exe" build/windows-cli/cli/lumic.exe || fail "lumic.exe is not the build's"
cmp -s "$install_dir/LICENSE.txt" LICENSE || fail "LICENSE.txt is not the project's licence"
cmp -s "$install_dir/OFL.txt" font/OFL.txt || fail "OFL.txt is not the font's licence"

found="$(links | sort)"
expected="$(printf '%s\n' "${shortcuts[@]}" | sed '/^$/d' | sort)"
[ "$found" = "$expected" ] || fail "the Start menu holds [$(words "$found")], expected [$(words "$expected")]"
# Each starts its program where it was installed (the shell link keeps the
# target's whole path as text).
for link in "${shortcuts[@]}"; do
  program="$(tr '[:upper:]' '[:lower:]' <<<"${link%.lnk}").exe"
  strings -a "$start_menu/$link" 2>/dev/null | grep -qiF "$install_dir_win\\$program" ||
    fail "$link does not start $install_dir_win\\$program"
done

# The entry's values, as NAME=VALUE lines.
entry="$("$wine" reg query "$key" 2>/dev/null | tr -d '\r' |
         sed -n 's/^ \{4\}\([A-Za-z]*\) \{4\}REG_[A-Z_]* \{4\}\(.*\)$/\1=\2/p' || true)"
icon=lumic.exe
[[ " ${files[*]} " == *" lumtrans.exe "* ]] && icon=lumtrans.exe
[[ " ${files[*]} " == *" lumedit.exe "* ]] && icon=lumedit.exe
for value in "DisplayName=Lumic" "DisplayVersion=$version" "Publisher=The Lumic project" \
             "UninstallString=\"$install_dir_win\\Uninstall.exe\"" \
             "QuietUninstallString=\"$install_dir_win\\Uninstall.exe\" /S" \
             "InstallLocation=$install_dir_win" "DisplayIcon=$install_dir_win\\$icon,0" \
             "NoModify=0x1" "NoRepair=0x1"; do
  grep -qxF -- "$value" <<<"$entry" || fail "the entry $key lacks $value (it has: $(words "$entry"))"
done
size_kib=$(($(sed -n 's/^EstimatedSize=//p' <<<"$entry")))
actual_kib=$(($(du -sk --apparent-size "$install_dir" | cut -f1)))
if [ "$size_kib" -le 0 ] || [ $((size_kib * 10)) -lt $((actual_kib * 9)) ] ||
   [ "$size_kib" -gt $((actual_kib + 16)) ]; then
  fail "EstimatedSize is $size_kib KiB for $actual_kib KiB of files"
fi

answer="$(run "$install_dir/lumic.exe" --version | tr -d '\r' | head -n 1)" || true
[ "$answer" = "lumic $version" ] || fail "the installed lumic.exe --version said '$answer'"

# The window programs where they were installed, each on a display of its
# own; the Wine server goes with each display, as its desktop belongs to it.
if [ ${#windows[@]} -gt 0 ]; then
  cmake --build build/windows-cli --target window_check >/dev/null
  check="$(realpath build/windows-cli/packaging/windows/window_check.exe)"
  "$server" -k 2>/dev/null || true
  for window in "${windows[@]}"; do
    IFS=: read -r program class caption <<<"$window"
    shown="$(WINE="$wine" xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
      timeout 90 "$WINE" "$1" </dev/null >/dev/null 2>&1 &
      started=$!
      "$WINE" "$2" "$3" 30 </dev/null
      status=$?
      wait "$started"
      exit "$status"' check "$install_dir/$program" "$check" "$class" 2>&1 | tr -d '\r')" ||
      fail "$program: its window did not show and close ($shown)"
    [[ "$shown" == *"$caption"* ]] || fail "$program showed the caption '$shown', expected one with '$caption'"
    echo "Started $program: its window \"$shown\" showed and closed"
    "$server" -k 2>/dev/null || true
    "$server" -w 2>/dev/null || true
  done
fi

echo "Uninstalling silently"
run "$install_dir/Uninstall.exe" /S || fail "the uninstaller exited with status $?"
[ ! -e "$install_dir" ] || fail "$install_dir_win is left: $(ls -A "$install_dir" | tr '\n' ' ')"
left="$(links)"
[ -z "$left" ] || fail "shortcuts are left: $left"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the entry $key is left"

# Into a folder of the user's choosing (/D=) that already holds a file of
# the user's: the uninstaller takes only what it put there, so the file and
# its folder stay.
own_win='C:\Tools\Lumic'
own="$(unix_path "$own_win")"
mkdir -p "$own"
echo "the user's own" >"$own/notes.txt"
echo "Installing into $own_win and uninstalling"
run "$setup" /S "/D=$own_win" || fail "the installer exited with status $? (/D=)"
[ -f "$own/lumic.exe" ] || fail "/D=$own_win: no lumic.exe there"
[ ! -e "$install_dir" ] || fail "/D=$own_win: the default folder was made all the same"
grep -qxF "InstallLocation=$own_win" <<<"$("$wine" reg query "$key" 2>/dev/null | tr -d '\r' |
                                         sed -n 's/^ \{4\}\(InstallLocation\) \{4\}REG_SZ \{4\}/\1=/p' || true)" ||
  fail "/D=$own_win: InstallLocation is not the folder"
run "$own/Uninstall.exe" /S || fail "the uninstaller exited with status $? (/D=)"
left="$(ls -A "$own" 2>/dev/null | tr '\n' ' ' || true)"
[ "$left" = "notes.txt " ] || fail "/D=$own_win holds [$left] after uninstalling, expected the user's notes.txt alone"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the entry $key is left (/D=)"

if [ "$failures" -ne 0 ]; then
  echo "Windows installer: $failures failed ($((SECONDS - start)) s)"
  exit 1
fi
echo "Windows installer: installed, checked and uninstalled under Wine ($((SECONDS - start)) s)"
