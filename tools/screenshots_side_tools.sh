#!/usr/bin/env bash
# Takes the README's screenshots of the calculator, the pop-up calculator under a field
# and the calendar: Norvat on a virtual display under Indonesian settings, driven with
# xdotool as a user would. Needs a build (./run.sh or ./test.sh first).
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
type_text() { xdotool type --delay 60 "$1"; sleep 0.3; }
# Clicks a point of the screen.
click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.7; }

# The main window opens at the top left of the screen; these are its toolbar buttons and
# the calculator button of the food expenses field.
calculator_tool=(228 34) calendar_tool=(253 34) foods_button=(185 530)
# The calculator dialog appears centred on the screen: its "MS" and Cancel keys.
memory_store_key=(540 428) cancel_key=(738 458)

# The calculator from the toolbar, in the middle of a sum with something in memory.
click_at "${calculator_tool[@]}"
type_text "2500000"
click_at "${memory_store_key[@]}"
type_text "*2,5%"
shot calculator
click_at "${cancel_key[@]}"

# The pop-up calculator of the food expenses field.
click_at "${foods_button[@]}"
type_text "1250000+175000"
shot calculator-popup
keys Return

# The calendar from the toolbar.
click_at "${calendar_tool[@]}"
shot calendar
keys Return

rm -rf "$home"
echo "screenshots in $out"
