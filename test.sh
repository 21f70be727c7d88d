#!/usr/bin/env bash
# Installs what is missing, builds Norvat and runs every test, then the fuzz targets.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
install_missing
build_norvat
cd "$NORVAT_BUILD"
ctest --output-on-failure -j"$(nproc)" "$@"
# The Debian package, checked as a desktop would see it.
"$NORVAT_ROOT/tools/check_package.sh" "$NORVAT_BUILD"
# The platform layer's Windows side, compiled with MinGW-w64 (no Windows Qt needed).
"$NORVAT_ROOT/tools/windows/check_platform_layer.sh"
# The readers and writers of the core under libFuzzer, within one minute shared among them.
"$NORVAT_ROOT/tools/fuzz.sh" 60
