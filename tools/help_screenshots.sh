#!/usr/bin/env bash
# Takes the README's screenshots of the about box and the help viewer, on a virtual
# display under Indonesian settings, driven with xdotool as a user would. Needs a build.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
out="$NORVAT_ROOT/docs"
mkdir -p "$out"

start_virtual_display

# The program and its help file in a folder of their own, so its Norvat.ini starts empty.
home="$(mktemp -d)"
cp "$NORVAT_BUILD/app/norvat" "$NORVAT_BUILD/app/norvat.HLP" "$home/"
LC_ALL=id_ID.UTF-8 HOME="$home" "$home/norvat" &
NORVAT_PIDS+=($!)
sleep 3

keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
# With -frame the window manager's title bar is in the picture too.
active_shot() { import -frame -window "$(xdotool getactivewindow)" "$out/$1.png"; }

# Bantuan > Tentang..., with the verse well on its way up.
keys alt+b Up Return
sleep 4
active_shot about
keys Return

# F1 in the first expense field (month, year, gold price, weight, then "Pangan") opens
# the topic of the basic-needs expenses.
keys Tab Tab Tab Tab
keys F1
sleep 1.5
active_shot help
rm -rf "$home"
echo "screenshots in $out"
