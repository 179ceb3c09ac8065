#!/usr/bin/env bash
# Looks into a built .deb: its files are the install tree under /usr plus the package's copyright
# file and changelog, its dependencies were computed from the programs, and the packaged editor runs.
# With --lintian, lintian must report no errors either.
# Usage: check_package.sh PACKAGE.deb [--lintian]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deb="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

{
  sed 's|^|usr/|' "$here/expected_files.txt"
  printf '%s\n' usr/share/doc/zor-editor/changelog.gz usr/share/doc/zor-editor/copyright
} | LC_ALL=C sort > "$scratch/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort > "$scratch/packaged"
diff -u "$scratch/expected" "$scratch/packaged" || fail "the package's files differ from the install tree"

depends="$(dpkg-deb -f "$deb" Depends)"
grep -q 'libqt6widgets6' <<< "$depends" || fail "Depends has no Qt Widgets library: $depends"
grep -q 'libc6' <<< "$depends" || fail "Depends has no C library: $depends"

dpkg-deb -x "$deb" "$scratch/root"
version="$(dpkg-deb -f "$deb" Version)"
got="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/zor-editor" --version)" ||
  fail "the packaged zor-editor --version failed"
[ "$got" = "zor-editor $version" ] || fail "the packaged zor-editor --version says '$got'"

if [ "${2:-}" = "--lintian" ]; then
  lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" || fail "lintian reports errors"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package $(basename "$deb"): files, dependencies and the packaged editor look right"
