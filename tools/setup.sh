#!/usr/bin/env bash
# Installs what Norvat needs to build, test and run on Debian 12, and configures and
# builds it. Sourced by run.sh and test.sh; safe to run again (installs only what is missing).
set -euo pipefail

NORVAT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
NORVAT_BUILD="${NORVAT_BUILD:-$NORVAT_ROOT/build}"

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev xvfb xauth xdotool x11-utils
          imagemagick locales fonts-liberation2 matchbox-window-manager
          dpkg-dev file desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin
          libx11-dev clang libclang-rt-14-dev)
# pdftotext and pdfinfo read back what the print test printed.
packages+=(poppler-utils)
# lrelease compiles the translation catalogues of Qt's own texts.
packages+=(qt6-l10n-tools)
# Debian's own checker of the package.
packages+=(lintian)
# strace kills a save at its rename, where a killed save leaves a copy behind.
packages+=(strace)
# The accessibility bus and its Python client drive the program as a screen reader does.
packages+=(at-spi2-core python3-pyatspi dbus)
# Orca, the screen reader tools/orca_walk.py listens with.
packages+=(orca)
# A desktop font of the user's choosing, as a low-vision user sets it, for looking at the
# windows at 14 and 18 points under the virtual display.
packages+=(qt6ct)
# The platform layer's Windows files are compiled with MinGW-w64 on every test run.
packages+=(g++-mingw-w64-x86-64-posix)
locales_needed=(id_ID en_US de_DE fr_FR ms_MY)

missing_packages() {
    local p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

missing_locales() {
    local have l
    have="$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')"
    for l in "${locales_needed[@]}"; do
        grep -qx "$(echo "$l" | tr '[:upper:]' '[:lower:]').utf8" <<<"$have" || echo "$l"
    done
}

install_missing() {
    local need
    need="$(missing_packages | tr '\n' ' ')"
    if [ -n "${need// /}" ]; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "Norvat needs these Debian packages; install them as root:" >&2
            echo "  apt-get install --no-install-recommends $need" >&2
            exit 1
        fi
        echo "Installing: $need"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        # shellcheck disable=SC2086
        apt-get install -y -qq --no-install-recommends $need >/dev/null
    fi
    local locs
    locs="$(missing_locales | tr '\n' ' ')"
    if [ -n "${locs// /}" ]; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "Norvat's tests need these locales; generate them as root: $locs" >&2
            exit 1
        fi
        local l
        for l in $locs; do
            if grep -q "^# *$l.UTF-8 UTF-8" /etc/locale.gen; then
                sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
            elif ! grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen; then
                echo "$l.UTF-8 UTF-8" >>/etc/locale.gen
            fi
        done
        locale-gen >/dev/null
    fi
}

build_norvat() {
    cmake -S "$NORVAT_ROOT" -B "$NORVAT_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$NORVAT_BUILD" -j"$(nproc)"
}

# Starts a virtual X display with a window manager (without one a maximised window keeps
# its small size) and exports DISPLAY. Whatever is added to NORVAT_PIDS ends with the script.
start_virtual_display() {
    local display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    NORVAT_PIDS=($!)
    trap stop_virtual_display EXIT
    export DISPLAY="$display"
    local _
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
    NORVAT_PIDS+=($!)
}

# Ends what start_virtual_display and the caller started, the program before its display.
stop_virtual_display() {
    local i
    for ((i = ${#NORVAT_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${NORVAT_PIDS[i]}" 2>/dev/null || true
        wait "${NORVAT_PIDS[i]}" 2>/dev/null || true
    done
}
