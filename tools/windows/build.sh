#!/usr/bin/env bash
# Builds Norvat and norvat-report for 64-bit Windows against the Qt that build-qt.sh made,
# with the tests, and packs the programs into an NSIS installer:
#   build-windows/norvat-2.0-windows-x86_64.exe
# Run tools/windows/build-qt.sh first (once; its result is cached).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cache="${NORVAT_WINDOWS_CACHE:-$HOME/.cache/norvat/windows}"
qt="$cache/qt-6.4.2-mingw"
gtest="$cache/googletest-mingw"
build="${NORVAT_WINDOWS_BUILD:-$root/build-windows}"
stage="$build/stage"
jobs="${NORVAT_JOBS:-$(nproc)}"
triple=x86_64-w64-mingw32
started=$SECONDS

say() { printf '[windows %s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }
[ -f "$qt/lib/cmake/Qt6Svg/Qt6SvgConfig.cmake" ] ||
    { echo "no Windows Qt in $qt: run tools/windows/build-qt.sh first" >&2; exit 1; }
export NORVAT_QT_PREFIX="$qt" NORVAT_GTEST_PREFIX="$gtest"

# GoogleTest from the sources Debian ships with libgtest-dev, built once for MinGW.
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    say "building GoogleTest for Windows"
    cmake -S /usr/src/googletest -B "$cache/build/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$cache/build/googletest" -j"$jobs"
    cmake --install "$cache/build/googletest" >/dev/null
fi

# The icon: drawn on this machine by the Linux build's icon renderer (a Windows program
# cannot run here), packed as an .ico.
host_build="${NORVAT_BUILD:-$root/build}"
icon="$build/norvat.ico"
if [ ! -f "$icon" ] || [ "$root/resources/pictures/norvat.svg" -nt "$icon" ]; then
    say "drawing the icon"
    cmake -S "$root" -B "$host_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$host_build" --target norvat_icons >/dev/null
    mkdir -p "$build"
    pngs=()
    for size in 16 24 32 48 64 128 256; do
        pngs+=("$host_build/packaging/icons/${size}x${size}/apps/org.norvat.Norvat.png")
    done
    convert "${pngs[@]}" "$icon"
fi

say "configuring Norvat for Windows"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt;$gtest" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DNORVAT_WINDOWS_ICON="$icon" \
    -DNORVAT_INSTALL=OFF -DNORVAT_BUILD_TESTS=ON >/dev/null
say "building"
cmake --build "$build" -j"$jobs"

say "staging the installed layout in $stage"
rm -rf "$stage"
# The same layout as on Linux: the programs in bin\, their files in share\norvat, so the
# program knows itself installed and keeps its settings per user.
mkdir -p "$stage/bin" "$stage/share/norvat"
# Qt's CMake gathers a Windows build's programs in the build folder itself (beside their
# DLLs), wherever their targets are declared.
cp "$build/norvat.exe" "$build/norvat-report.exe" "$stage/bin/"
cp "$build"/norvat*.HLP "$stage/share/norvat/"
cp "$icon" "$stage/share/norvat/"
runtime="$(dirname "$($triple-g++-posix -print-libgcc-file-name)")"
for dll in libgcc_s_seh-1.dll libstdc++-6.dll; do cp "$runtime/$dll" "$stage/bin/"; done
cp /usr/$triple/lib/libwinpthread-1.dll "$stage/bin/"
for module in Core Gui Widgets PrintSupport Svg; do cp "$qt/bin/Qt6$module.dll" "$stage/bin/"; done
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll \
              imageformats/qsvg.dll imageformats/qico.dll imageformats/qjpeg.dll \
              iconengines/qsvgicon.dll; do
    [ -f "$qt/plugins/$plugin" ] || continue
    mkdir -p "$stage/bin/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$stage/bin/$plugin"
done
cp "$root/packaging/copyright" "$stage/share/norvat/copyright.txt"

say "packing the installer"
version="$(sed -n 's/^project(Norvat VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
makensis -V2 -DSTAGE="$stage" -DVERSION="$version" -DOUTFILE="$build/norvat-$version-windows-x86_64.exe" \
    "$here/norvat.nsi"
s=$((SECONDS - started))
say "installer: $build/norvat-$version-windows-x86_64.exe ($((s / 60)) min $((s % 60)) s)"
