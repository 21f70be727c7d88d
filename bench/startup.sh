#!/usr/bin/env bash
# Start-up benchmark: Norvat against a bare Qt window with a menu bar and a toolbar, both
# built in Release, started in turn on a virtual display with a window manager. Prints the
# median time from launch to the first mapped window, the median peak resident memory and
# Norvat's ratio to the bare window.
#   bench/startup.sh [RUNS]      (default 11; builds into build-release/)
set -euo pipefail
runs="${1:-11}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${NORVAT_BENCH_BUILD:-$root/build-release}"
settle_ms=1500

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target norvat bare_window launch_timer >/dev/null

source "$root/tools/setup.sh"
start_virtual_display
sleep 0.5

# Norvat keeps its settings beside the program: run a copy in its own folder, so the
# figures do not depend on a settings file left by someone else.
work="$(mktemp -d)"
trap 'rm -rf "$work"; stop_virtual_display' EXIT
cp "$build/app/norvat" "$build/bench/bare_window" "$work/"

export LC_ALL=id_ID.UTF-8
declare -a norvat_ms norvat_cpu norvat_kb bare_ms bare_cpu bare_kb
# One unmeasured start of each warms the disk cache and the font cache.
"$build/bench/launch_timer" 200 "$work/norvat" >/dev/null
"$build/bench/launch_timer" 200 "$work/bare_window" >/dev/null
for ((i = 0; i < runs; i++)); do
    read -r ms cpu kb < <("$build/bench/launch_timer" "$settle_ms" "$work/bare_window")
    bare_ms+=("$ms") bare_cpu+=("$cpu") bare_kb+=("$kb")
    read -r ms cpu kb < <("$build/bench/launch_timer" "$settle_ms" "$work/norvat")
    norvat_ms+=("$ms") norvat_cpu+=("$cpu") norvat_kb+=("$kb")
done

median() { printf '%s\n' "$@" | LC_ALL=C sort -g | LC_ALL=C awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
nm="$(median "${norvat_ms[@]}")" bm="$(median "${bare_ms[@]}")"
nc="$(median "${norvat_cpu[@]}")" bc="$(median "${bare_cpu[@]}")"
nk="$(median "${norvat_kb[@]}")" bk="$(median "${bare_kb[@]}")"

echo "Start-up, median of $runs alternating runs (Xvfb, matchbox, Release):"
echo "  norvat runs (ms):      ${norvat_ms[*]}"
echo "  bare window runs (ms): ${bare_ms[*]}"
LC_ALL=C awk -v nm="$nm" -v bm="$bm" -v nc="$nc" -v bc="$bc" -v nk="$nk" -v bk="$bk" 'BEGIN {
    printf "| %-11s | %13s | %13s | %13s |\n", "", "window mapped", "CPU by then", "peak memory"
    printf "|-------------|---------------|---------------|---------------|\n"
    printf "| %-11s | %10.1f ms | %10.1f ms | %10.1f MB |\n", "bare window", bm, bc, bk / 1024
    printf "| %-11s | %10.1f ms | %10.1f ms | %10.1f MB |\n", "norvat", nm, nc, nk / 1024
    printf "| %-11s | %13.2f | %13.2f | %13.2f |\n", "ratio", nm / bm, nc / bc, nk / bk
}'
