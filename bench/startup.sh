#!/usr/bin/env bash
# Start-up benchmark: Norvat against a bare Qt window with a menu bar and a toolbar, and
# against the same window with a page of as many plain captions and fields as Norvat's input
# page (the bare form). All are built in Release and started in turn on a virtual display
# with a window manager. Prints the median time from launch to the first mapped window, the
# processor time used by then, the median peak resident memory, and Norvat's ratios.
#   bench/startup.sh [--cold] [RUNS]      (default 11; builds into build-release/)
# --cold drops the page cache before each launch (needs root), so every start reads its
# program and libraries from the disk again, as the first start after a boot does.
# NORVAT_START_TRACE=1 build-release/app/norvat prints the phases of Norvat's own start.
set -euo pipefail
cold=false
if [[ "${1:-}" == --cold ]]; then
    cold=true
    shift
fi
runs="${1:-11}"
if $cold && ! [[ -w /proc/sys/vm/drop_caches ]]; then
    echo "startup.sh: --cold needs root to drop the page cache" >&2
    exit 2
fi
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
# A private runtime folder, as a desktop session gives, keeps Qt from warning at every start.
export XDG_RUNTIME_DIR="$work"

export LC_ALL=id_ID.UTF-8
programs=(bare_window bare_form norvat)
declare -A command=([bare_window]="bare_window" [bare_form]="bare_window --form" [norvat]="norvat")
declare -A ms cpu kb
# One unmeasured start of each warms the disk cache and the font cache.
for program in "${programs[@]}"; do
    # shellcheck disable=SC2086 # a program and its arguments
    "$build/bench/launch_timer" 200 "$work"/${command[$program]} >/dev/null
done
dropCaches() {
    sync
    echo 3 >/proc/sys/vm/drop_caches
}
for ((i = 0; i < runs; i++)); do
    for program in "${programs[@]}"; do
        if $cold; then dropCaches; fi
        # shellcheck disable=SC2086 # a program and its arguments
        read -r m c k < <("$build/bench/launch_timer" "$settle_ms" "$work"/${command[$program]})
        ms[$program]+="$m " cpu[$program]+="$c " kb[$program]+="$k "
    done
done

# shellcheck disable=SC2086 # the lists are meant to split into their numbers
median() { printf '%s\n' $1 | LC_ALL=C sort -g | LC_ALL=C awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

mode=$($cold && echo "cold: page cache dropped before each launch" || echo warm)
echo "Start-up, median of $runs alternating runs (Xvfb, matchbox, Release, $mode; load $(cut -d' ' -f1-3 /proc/loadavg)):"
for program in "${programs[@]}"; do
    printf '  %-12s runs (ms): %s\n' "$program" "${ms[$program]}"
done
figures=""
for program in "${programs[@]}"; do
    figures+="$(median "${ms[$program]}") $(median "${cpu[$program]}") $(median "${kb[$program]}") "
done
LC_ALL=C awk -v f="$figures" 'BEGIN {
    split(f, v, " ")
    row = "| %-25s | %10.1f ms | %10.1f ms | %10.1f MB |\n"
    ratio = "| %-25s | %13.2f | %13.2f | %13.2f |\n"
    printf "| %-25s | %13s | %13s | %13s |\n", "", "window mapped", "CPU by then", "peak memory"
    printf "|---------------------------|---------------|---------------|---------------|\n"
    printf row, "bare window", v[1], v[2], v[3] / 1024
    printf row, "bare form", v[4], v[5], v[6] / 1024
    printf row, "norvat", v[7], v[8], v[9] / 1024
    printf ratio, "norvat / bare window", v[7] / v[1], v[8] / v[2], v[9] / v[3]
    printf ratio, "norvat / bare form", v[7] / v[4], v[8] / v[5], v[9] / v[6]
}'
