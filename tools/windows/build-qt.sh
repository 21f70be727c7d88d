#!/usr/bin/env bash
# Cross-builds the part of Qt 6.4.2 that Norvat uses (Core, Gui, Widgets, PrintSupport, Svg,
# Test) for 64-bit Windows with MinGW-w64, using Debian's own Qt 6.4.2 as the host Qt for moc,
# rcc, uic and lrelease. The result lands under ~/.cache/norvat/ (NORVAT_WINDOWS_CACHE) and a
# step whose result is already there is skipped, so running it again costs nothing.
# The first run takes long: qtbase alone is 25 to 45 minutes of two idle cores.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cache="${NORVAT_WINDOWS_CACHE:-$HOME/.cache/norvat/windows}"
prefix="$cache/qt-6.4.2-mingw"
sources="$cache/sources"
builds="$cache/build"
jobs="${NORVAT_JOBS:-$(nproc)}"
qtsvg_tarball="${NORVAT_QTSVG_TARBALL:-$root/../shared/vendor/qtsvg-everywhere-src-6.4.2.tar.xz}"
[ -f "$qtsvg_tarball" ] || qtsvg_tarball=/work/shared/vendor/qtsvg-everywhere-src-6.4.2.tar.xz
started=$SECONDS

say() { printf '[build-qt %s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }

finish() {
    local s=$((SECONDS - started))
    say "took $((s / 60)) min $((s % 60)) s"
}
trap finish EXIT

install_tools() {
    local packages=(g++-mingw-w64-x86-64-posix ninja-build cmake perl dpkg-dev xz-utils
                    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n)
    local need=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            need+=("$p")
    done
    [ ${#need[@]} -eq 0 ] && return
    [ "$(id -u)" -eq 0 ] || { echo "install as root: apt-get install ${need[*]}" >&2; exit 1; }
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
}

# Debian's source of qt6-base is the same 6.4.2 as the host Qt; its archive needs a deb-src entry.
fetch_qtbase() {
    local dir
    dir="$(find "$sources" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' 2>/dev/null | head -n1)"
    if [ -n "$dir" ]; then
        echo "$dir"
        return
    fi
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        [ "$(id -u)" -eq 0 ] || { echo "add a deb-src entry for Debian 12 as root" >&2; exit 1; }
        cat >/etc/apt/sources.list.d/norvat-qt-source.sources <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        apt-get update -qq >&2
    fi
    mkdir -p "$sources"
    (cd "$sources" && apt-get source --only-source -qq qt6-base >&2)
    find "$sources" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n1
}

fetch_qtsvg() {
    local dir="$sources/qtsvg-everywhere-src-6.4.2"
    if [ ! -d "$dir" ]; then
        mkdir -p "$sources"
        tar -xJf "$qtsvg_tarball" -C "$sources"
    fi
    echo "$dir"
}

build_qtbase() {
    local src="$1" build="$builds/qtbase"
    if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] &&
        [ -f "$prefix/lib/cmake/Qt6Test/Qt6TestConfig.cmake" ]; then
        say "qtbase already in $prefix"
        return
    fi
    say "configuring qtbase from $src"
    # The +dfsg source lacks the tablet header wintab.h, hence no tablet events. OpenGL stays on:
    # the Windows platform plugin of 6.4.2 needs it even when nothing draws with it.
    cmake -S "$src" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_sql_sqlite=OFF -DFEATURE_sql_odbc=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_freetype=ON \
        -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
    say "building qtbase with $jobs jobs"
    cmake --build "$build" -j"$jobs"
    cmake --install "$build" >/dev/null
    say "qtbase installed in $prefix"
}

build_qtsvg() {
    local src="$1" build="$builds/qtsvg"
    if [ -f "$prefix/lib/cmake/Qt6Svg/Qt6SvgConfig.cmake" ]; then
        say "qtsvg already in $prefix"
        return
    fi
    say "configuring qtsvg"
    "$prefix/bin/qt-cmake" -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    cmake --build "$build" -j"$jobs"
    cmake --install "$build" >/dev/null
    say "qtsvg installed in $prefix"
}

install_tools
qtbase_src="$(fetch_qtbase)"
qtsvg_src="$(fetch_qtsvg)"
build_qtbase "$qtbase_src"
build_qtsvg "$qtsvg_src"
say "Qt for Windows ready in $prefix"
