#!/usr/bin/env bash
# Makes the Debian package of a build into a scratch folder and checks it (without lintian,
# which scripts/package runs).
# Usage: check_built_package.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
bash "$here/check_package.sh" "$out"/*.deb
