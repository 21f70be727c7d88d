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
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=""
wm_pid=""
trap 'kill $app_pid $wm_pid $xvfb_pid 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Without a window manager a maximised window stays at its small size.
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
wm_pid=$!
"$NORVAT_BUILD/app/norvat" &
app_pid=$!
sleep "${NORVAT_SHOT_DELAY:-3}"
import -window root "$shot"
echo "Norvat ran on the virtual display $display; screenshot: $shot"
