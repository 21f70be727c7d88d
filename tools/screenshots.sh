#!/usr/bin/env bash
# Takes the README's screenshots: Norvat on a virtual display under Indonesian settings,
# driven with xdotool as a user would. Needs a build (./run.sh or ./test.sh first).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
out="$NORVAT_ROOT/docs"
mkdir -p "$out"

start_virtual_display

# A copy of the program in a folder of its own, so its Norvat.ini starts empty.
home="$(mktemp -d)"
cp "$NORVAT_BUILD/app/norvat" "$home/norvat"
LC_ALL=id_ID.UTF-8 HOME="$home" "$home/norvat" &
NORVAT_PIDS+=($!)
sleep 3

shot() { import -window root "$out/$1.png"; }
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }

# Month and year stay; gold price, then expenses, debts, salary.
keys Tab Tab
type_text "1000000"; keys Tab
keys Tab
type_text "1500000"; keys Tab
type_text "250000"; keys Tab
type_text "2000000"; keys Tab
keys Tab
type_text "750000"; keys Tab
type_text "300000"; keys Tab
sleep 0.5
shot input-page

# Debts, salary and other income, then calculate.
for _ in $(seq 7); do keys Tab; done
type_text "500000"; keys Tab
type_text "12500000"; keys Tab
type_text "1000000"; keys Tab
keys Tab
sleep 0.5
keys Return
sleep 1
shot result-page

# Save it, so the File menu lists it among the recent files.
keys ctrl+s
sleep 1
type_text "$home/gaji-desember"
keys Return
sleep 0.7
keys alt+f
sleep 0.7
shot file-menu
keys Escape
keys alt+e
sleep 0.7
shot edit-menu
keys Escape
# Both pages under a dark colour scheme, set before the window is built by a hook of the
# colour tests.
NORVAT_SCREENSHOT_DIR="$out" LC_ALL=id_ID.UTF-8 QT_QPA_PLATFORM=xcb \
    "$NORVAT_BUILD/tests/page_colours_test" darkScreenshots >/dev/null
rm -rf "$home"
echo "screenshots in $out"
