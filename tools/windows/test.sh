#!/usr/bin/env bash
# Tests the Windows build under Wine, in a fresh Wine prefix and without WINEPATH, so a DLL
# the installer forgot fails the run:
#  1. the core's GoogleTest suite and the Qt tests that run on Windows, from the installed
#     program's folder (its DLLs and plugins);
#  2. norvat-report.exe against the Linux build's norvat-report, byte for byte, given the
#     same formats (NORVAT_TEST_REGIONAL_SETTINGS: Wine's locale data is not Windows');
#  3. the installer as a user meets it: silent install, start from the Start-menu command,
#     open a file by association, save, uninstall leaving nothing of its own.
# Run tools/windows/build.sh first; the Linux build (build/) gives the reference reports.
# NORVAT_WINE_TEST_TIMEOUT (seconds, default 180) ends a test program that hangs, say on a
# dialog Wine never shows; NORVAT_WINE_SKIP_TESTS=1 leaves step 1 out (the Qt tests take
# about a minute each under Wine).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${NORVAT_WINDOWS_BUILD:-$root/build-windows}"
host_build="${NORVAT_BUILD:-$root/build}"
installer="$(ls "$build"/norvat-*-windows-x86_64.exe | head -n1)"
work="$(mktemp -d)"
# Debian's wine64 keeps its programs out of PATH.
export PATH="/usr/lib/wine:$PATH"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
failures=0
pids=()

say() { printf '[wine %s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }
fail() { say "FAILED: $*"; failures=$((failures + 1)); }
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A virtual display for the windows (Qt's offscreen platform is not in the Windows Qt).
if [ -z "${DISPLAY:-}" ]; then
    Xvfb :77 -screen 0 1280x800x24 >/dev/null 2>&1 &
    pids+=($!)
    export DISPLAY=:77
    sleep 2
fi

say "making a fresh Wine prefix"
wine64 wineboot --init >/dev/null 2>&1
wineserver -w

say "installing silently for all users"
wine64 "$installer" /S /AllUsers
wineserver -w
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Norvat"
[ -f "$installed/bin/norvat.exe" ] || fail "norvat.exe is not in Program Files"
bin="$installed/bin"

# 1. Tests, run beside the installed DLLs (copied in, removed before the uninstall check).
say "running the tests under Wine"
# The programs are in the build folder itself (Qt's CMake puts a Windows build's there).
tests=("$build/calc_tests.exe" "$build/cli_tests.exe")
while IFS= read -r test; do tests+=("$test"); done < <(sed -n 's/^\([a-z_]*_test\)$/\1/p' \
    "$build/tests/windows_qt_tests.txt" 2>/dev/null | sed "s|^|$build/|; s|$|.exe|")
testdir="$work/tests"
mkdir -p "$testdir"
cp -r "$bin"/. "$testdir/"
# Qt Test is the tests' own DLL: the installer rightly carries it not.
cp "${NORVAT_WINDOWS_CACHE:-$HOME/.cache/norvat/windows}/qt-6.4.2-mingw/bin/Qt6Test.dll" "$testdir/"
[ "${NORVAT_WINE_SKIP_TESTS:-0}" = 1 ] && tests=()
for test in "${tests[@]}"; do
    [ -f "$test" ] || { fail "$(basename "$test") was not built"; continue; }
    cp "$test" "$testdir/"
    name="$(basename "$test")"
    if (cd "$testdir" && timeout "${NORVAT_WINE_TEST_TIMEOUT:-180}" \
        wine64 "./$name" -platform windows:fontengine=freetype \
        >"$work/$name.log" 2>&1); then
        say "passed: $name"
    else
        fail "$name (log below)"
        tail -40 "$work/$name.log"
    fi
done

# 2. The same reports as Linux for the same formats.
say "comparing norvat-report.exe with the Linux build"
formats="Rp|0|1|2|,|.|3;0|0"
for file in "$root"/tests/cli/data/*.nvt "$root"/tests/calc/data/*.nvt; do
    [ -f "$file" ] || continue
    name="$(basename "$file" .nvt)"
    cp "$file" "$work/$name.nvt"
    # English on both sides: a fresh Wine prefix's desktop language is English, and the
    # Windows build takes the language from Windows, not from LANGUAGE (which Linux, for
    # its part, ignores under the C locale).
    NORVAT_TEST_REGIONAL_SETTINGS="$formats" LANGUAGE=en LC_ALL=en_US.UTF-8 \
        "$host_build/cli/norvat-report" "$work/$name.nvt" >"$work/$name.linux.txt" 2>&1 || true
    NORVAT_TEST_REGIONAL_SETTINGS="$formats" LANGUAGE=en LC_ALL=C.UTF-8 \
        wine64 "$bin/norvat-report.exe" "$work/$name.nvt" >"$work/$name.windows.txt" 2>&1 || true
    cmp -s "$work/$name.linux.txt" "$work/$name.windows.txt" ||
        { fail "the report of $name differs"; diff "$work/$name.linux.txt" "$work/$name.windows.txt" | head -20 || true; }
done

# 3. As a user: the Start-menu command, a file opened by association, saved.
say "starting Norvat from the Start-menu entry and by association"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Norvat.lnk"
[ -f "$start_menu" ] || fail "no Start-menu entry"
documents="$drive_c/users/${USER:-$(id -un)}/Documents"
mkdir -p "$documents"
cp "$root/tests/cli/data/ramadhan.nvt" "$documents/zakat ramadhan.nvt"
before="$(md5sum "$documents/zakat ramadhan.nvt")"
(cd "$documents" && wine64 start "zakat ramadhan.nvt") &
sleep 20
window="$(xdotool search --name "Norvat" 2>/dev/null | head -n1 || true)"
if [ -z "$window" ]; then
    fail "no Norvat window after opening by association"
else
    # The picture of Norvat under Wine stays beside the installer.
    import -window root "$build/norvat-under-wine.png" 2>/dev/null || true
    # Save (Ctrl+S): the file must still be complete and readable. Without a window manager
    # an activation never reports back, hence the time limits.
    timeout 10 xdotool windowactivate --sync "$window" key ctrl+s 2>/dev/null || true
    sleep 5
    timeout 10 xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null || true
fi
timeout 60 wineserver -w || { fail "Norvat did not close"; wineserver -k || true; }
[ "$before" = "$(md5sum "$documents/zakat ramadhan.nvt")" ] ||
    NORVAT_TEST_REGIONAL_SETTINGS="$formats" wine64 "$bin/norvat-report.exe" \
        "$documents/zakat ramadhan.nvt" >/dev/null 2>&1 || fail "the saved file cannot be read"
ls "$documents"/.*.norvat-* >/dev/null 2>&1 && fail "a temporary file was left beside the saved one"

say "uninstalling"
wine64 "$installed/uninstall.exe" /S /AllUsers
wineserver -w
[ -e "$installed" ] && fail "the uninstaller left $(find "$installed" | head -5)"
[ -e "$start_menu" ] && fail "the uninstaller left the Start-menu entry"
wine64 reg query 'HKLM\Software\Classes\Norvat.Calculation' >/dev/null 2>&1 &&
    fail "the uninstaller left the file type"
[ -f "$documents/zakat ramadhan.nvt" ] || fail "the uninstaller removed the user's file"

if [ "$failures" -ne 0 ]; then
    say "$failures failures"
    exit 1
fi
say "all green"
