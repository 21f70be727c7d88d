#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch root and checks it
# as Debian and a desktop would see it: its layout under /usr, lintian, the desktop entry,
# the AppStream metainfo, the file type of a ".nvt" and the icons. Then checks that another
# CMake project can add Norvat with add_subdirectory. Usage: tools/check_package.sh [build folder]
set -euo pipefail

root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root_dir/build}" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check_package: $*" >&2
    exit 1
}

echo "== Debian package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb="$(ls "$scratch"/out/norvat_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6core6 libqt6widgets6 libqt6svg6; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

system="$scratch/root"
dpkg-deb -x "$deb" "$system"
share="$system/usr/share"
# Everything under /usr, as Debian packages are.
outside="$(cd "$system" && find . -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
for program in norvat norvat-report; do
    [ -x "$system/usr/bin/$program" ] || fail "no $program in /usr/bin"
    [ -s "$share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done
# The help files, Indonesian and those of the other languages, lie where the installed
# program looks for them.
help_files="norvat.HLP norvat.en.HLP norvat.ms.HLP"
for help in $help_files; do
    [ -s "$share/norvat/$help" ] || fail "no help file $help in /usr/share/norvat"
done
[ -s "$share/doc/norvat/copyright" ] || fail "no copyright file"
[ -s "$share/doc/norvat/changelog.Debian.gz" ] || fail "no changelog.Debian.gz"
for icon in scalable/apps/org.norvat.Norvat.svg 48x48/apps/org.norvat.Norvat.png \
    256x256/apps/org.norvat.Norvat.png scalable/mimetypes/application-x-norvat.svg; do
    [ -s "$share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done

echo "== lintian"
# Debian's own checker: no error and no warning (notes and hints are allowed).
command -v lintian >/dev/null || fail "lintian is not installed (tools/setup.sh installs it)"
lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings"
# The programs are built with Debian's hardening flags: not even a hint says otherwise.
hardening="$(lintian -I --pedantic "$deb" | grep -E 'hardening-no-(bindnow|fortify-functions|relro)' || true)"
[ -z "$hardening" ] || fail "built without Debian's hardening flags (configure with NORVAT_HARDENING=ON): $hardening"

echo "== cmake --install"
# The same layout under any prefix, so the installed program finds its help file.
cmake --install "$build" --prefix "$scratch/local" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
for file in bin/norvat bin/norvat-report share/man/man1/norvat.1.gz \
    share/applications/org.norvat.Norvat.desktop $(printf 'share/norvat/%s ' $help_files); do
    [ -s "$scratch/local/$file" ] || fail "cmake --install put no $file under its prefix"
done

echo "== Desktop entry and metainfo"
desktop-file-validate "$share/applications/org.norvat.Norvat.desktop"
appstreamcli validate --no-net "$share/metainfo/org.norvat.Norvat.metainfo.xml"

echo "== File type"
# What the package's triggers do on a real system: compile the file type database.
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
printf '[Norvat]\r\nMonth=1\r\n' >"$scratch/zakat.nvt"
mkdir -p "$scratch/home"
type="$(HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share" \
    XDG_DATA_DIRS="$share" XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$scratch/zakat.nvt")"
echo "xdg-mime: $type"
[ "$type" = application/x-norvat ] || fail "a .nvt file shows as '$type'"

echo "== Embedded in another CMake project"
mkdir -p "$scratch/outer"
cat >"$scratch/outer/CMakeLists.txt" <<OUTER
cmake_minimum_required(VERSION 3.22)
project(Outer LANGUAGES CXX)
add_subdirectory("$root_dir" norvat)
add_library(outer OBJECT main.cpp)
target_link_libraries(outer PRIVATE norvat_calc)
file(GENERATE OUTPUT gui_includes.txt
     CONTENT "\$<TARGET_PROPERTY:norvat_gui,INTERFACE_INCLUDE_DIRECTORIES>")
OUTER
printf '#include "calc/files/settings_file.h"\nint main() { return 0; }\n' >"$scratch/outer/main.cpp"
cmake -S "$scratch/outer" -B "$scratch/outer/build" -DNORVAT_BUILD_TESTS=OFF \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} \
    >"$scratch/outer.log" 2>&1 || { cat "$scratch/outer.log" >&2; fail "configuring failed"; }
# Configuring found the resource file; the windows' headers must come from Norvat too.
gui_includes="$(cut -d';' -f1 "$scratch/outer/build/gui_includes.txt")"
[ "$gui_includes" = "$root_dir" ] || fail "the windows' include folder is $gui_includes"
cmake --build "$scratch/outer/build" -j"$(nproc)" --target outer >>"$scratch/outer.log" 2>&1 ||
    { tail -60 "$scratch/outer.log" >&2; fail "building inside another project failed"; }
echo "check_package: all good"
