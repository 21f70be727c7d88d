#!/usr/bin/env bash
# Takes the README's screenshots: Norvat on a virtual display under Indonesian settings,
# driven with xdotool as a user would. Needs a build (./run.sh or ./test.sh first).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${NORVAT_BUILD:-$root/build}"
out="$root/docs"
mkdir -p "$out"

display=":$((150 + RANDOM % 50))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
app_pid=""
trap 'kill $app_pid $wm_pid $xvfb_pid 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
wm_pid=$!

# A copy of the program in a folder of its own, so its Norvat.ini starts empty.
home="$(mktemp -d)"
cp "$build/app/norvat" "$home/norvat"
LC_ALL=id_ID.UTF-8 HOME="$home" "$home/norvat" &
app_pid=$!
sleep 3

shot() { import -window root "$out/$1.png"; }
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type() { xdotool type --delay 40 "$1"; sleep 0.2; }

# Month and year stay; gold price, then expenses, debts, salary.
keys Tab Tab
type "1000000"; keys Tab
keys Tab
type "1500000"; keys Tab
type "250000"; keys Tab
type "2000000"; keys Tab
keys Tab
type "750000"; keys Tab
type "300000"; keys Tab
sleep 0.5
shot input-page

# Debts, salary and other income, then calculate.
for _ in $(seq 7); do keys Tab; done
type "500000"; keys Tab
type "12500000"; keys Tab
type "1000000"; keys Tab
keys Tab
sleep 0.5
keys Return
sleep 1
shot result-page

# Save it, so the File menu lists it among the recent files.
keys ctrl+s
sleep 1
type "$home/gaji-desember"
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
rm -rf "$home"
echo "screenshots in $out"
