#!/usr/bin/env bash
# Installs the build into a scratch prefix and looks at it as a desktop would: the files, the
# desktop entry, the AppStream metadata, the manual pages, the programs' own options, and the
# file manager's choice of program for a ROM image.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" > /dev/null

# Exactly the files the install promises.
if ! diff -u "$here/expected_files.txt" <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); then
  fail "the install tree differs from expected_files.txt"
fi

desktop="$prefix/share/applications/io.github.zoreditor.zoreditor.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.zoreditor.zoreditor.metainfo.xml" ||
  fail "appstreamcli validate"
for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)"
  [ -z "$warnings" ] || fail "man $(basename "$page"): $warnings"
done

# A dock ties the running editor to its desktop entry by the class of its windows, as the X
# server knows it once the installed program shows its first window.
window_class() {
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    "$1" > /dev/null 2>&1 &
    for _ in $(seq 100); do
      named="$(xwininfo -root -tree | grep -m1 -E "\(\"[^\"]*\" \"[^\"]*\"\)")" && break
      sleep 0.1
    done
    kill "$!"
    sed -E "s/.*\(\"[^\"]*\" \"([^\"]*)\"\).*/\1/" <<< "${named:-}"' _ "$1"
}
startup_class="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
shown_class="$(window_class "$prefix/bin/zor-editor")"
[ -n "$startup_class" ] && [ "$startup_class" = "$shown_class" ] ||
  fail "the desktop entry's StartupWMClass is '$startup_class', the window's class '$shown_class'"

# Each icon is as large as the folder it lies in says.
for icon in "$prefix"/share/icons/hicolor/*/apps/*.png; do
  size="$(basename "$(dirname "$(dirname "$icon")")")"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [ "${w}x${h}" = "$size" ] || fail "$icon is ${w}x${h}"
done

# The programs' own options need no display.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
matches() {  # matches FILE PATTERN: "-" wants the file empty
  if [ "$2" = "-" ]; then [ ! -s "$1" ]; else grep -Eq "$2" "$1"; fi
}
expect() {  # expect STATUS STDOUT-PATTERN STDERR-PATTERN command...
  local status="$1" out="$2" err="$3"
  shift 3
  local got=0
  run "$@" > "$scratch/out" 2> "$scratch/err" || got=$?
  [ "$got" = "$status" ] || fail "$*: exit $got, not $status"
  matches "$scratch/out" "$out" || fail "$*: standard output is not '$out': $(cat "$scratch/out")"
  matches "$scratch/err" "$err" || fail "$*: standard error is not '$err': $(cat "$scratch/err")"
}
editor="$prefix/bin/zor-editor"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
expect 0 "^zor-editor $version\$" - "$editor" --version
expect 0 '^Usage: zor-editor \[IMAGE\]' - "$editor" --help
expect 0 '^Usage: zor-editor \[IMAGE\]' - "$editor" -h
expect 2 - "unknown option '--bogus'" "$editor" --bogus
expect 2 - '^Usage: zor-editor' "$editor" -x
expect 2 - 'only one IMAGE' "$editor" a.smc b.smc
expect 0 "^zor-roster $version\$" - "$prefix/bin/zor-roster" --version
for program in zor-editor zor-roster; do
  if run "$prefix/bin/$program" --help > /dev/full 2> /dev/null; then fail "$program --help into a full disk says it succeeded"; fi
done

# With the install's folders on the desktop's search path, a ROM image opens in the editor.
cp -a "$prefix" "$scratch/desktop"
update-desktop-database "$scratch/desktop/share/applications"
mkdir -p "$scratch/home"
answer="$(PATH="$scratch/desktop/bin:$PATH" XDG_DATA_DIRS="$scratch/desktop/share:/usr/share" \
  XDG_DATA_HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home" \
  gio mime application/vnd.nintendo.snes.rom)"
grep -q '^Default application .*: io.github.zoreditor.zoreditor.desktop$' <<< "$answer" ||
  fail "the desktop does not offer the editor for a ROM image: $answer"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install tree, desktop entry, metadata, manual pages, options and file association look right"
