#!/usr/bin/env bash
# Installs what is missing, builds Norvat and starts it. Without a display it runs on a
# virtual X display and saves a screenshot to screenshots/run.png.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
install_missing
build_norvat

if [ -n "${DISPLAY:-}" ]; then
    exec "$NORVAT_BUILD/app/norvat"
fi

mkdir -p "$NORVAT_ROOT/screenshots"
shot="$NORVAT_ROOT/screenshots/run.png"
start_virtual_display
"$NORVAT_BUILD/app/norvat" &
NORVAT_PIDS+=($!)
sleep "${NORVAT_SHOT_DELAY:-3}"
import -window root "$shot"
echo "Norvat ran on the virtual display $DISPLAY; screenshot: $shot"
