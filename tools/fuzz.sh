#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (every fuzz/NAME_fuzz.cpp) with clang and the
# address and undefined-behaviour sanitizers (in build-fuzz/, apart from the normal build)
# and runs them one after another within a total time shared evenly among them, each
# starting from its seed corpus in fuzz/corpus/NAME/. A crash, a hang (an input taking
# over 10 s), a sanitizer report or a failed check stops with a non-zero exit; the input
# that caused it is saved in the build folder as crash-*, timeout-* or leak-*.
#   tools/fuzz.sh [TOTAL_SECONDS]      (default 60; e.g. 3600 for a long run by hand)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NORVAT_FUZZ_BUILD:-$root/build-fuzz}"
total="${1:-60}"
targets=()
for source in "$root"/fuzz/*_fuzz.cpp; do
    name="$(basename "$source" .cpp)"
    targets+=("${name%_fuzz}")
done
seconds=$(( total / ${#targets[@]} ))
(( seconds >= 1 )) || seconds=1

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
      "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

# The targets' scratch files, in memory where the system offers it.
scratch="$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo /tmp )/norvat-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export NORVAT_FUZZ_SCRATCH="$scratch"

status=0
for target in "${targets[@]}"; do
    # New inputs go to a scratch folder, so the seeds in the tree stay as they are.
    found="$build/found-$target"
    mkdir -p "$found"
    echo "fuzz: $target for ${seconds}s"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -print_final_stats=0 -artifact_prefix="$build/" \
        "$found" "$root/fuzz/corpus/$target" >"$build/$target.log" 2>&1; then
        echo "fuzz: $target FAILED; the last lines of $build/$target.log:" >&2
        tail -n 40 "$build/$target.log" >&2
        status=1
    else
        grep -E "^#[0-9]+[[:space:]]+DONE" "$build/$target.log" | tail -n 1 || true
    fi
done
exit "$status"
