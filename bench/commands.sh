#!/usr/bin/env bash
# Command benchmark: builds in Release and times saving, loading, exporting and printing
# a calculation file (to a PDF file, on the offscreen platform), also with many other keys
# in the file. Pass a number of runs per case (default 200).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${NORVAT_BENCH_BUILD:-$root/build-release}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target command_bench >/dev/null
"$build/bench/command_bench" "$@"
