#!/usr/bin/env bash
# Replays each fuzz target's seed corpus (fuzz/corpus/NAME/, plus build-fuzz/found-NAME/
# when a fuzzing run has left one) once under clang's source-based coverage, and prints
# the line coverage of the core's files. For the README; there is no threshold.
#   tools/fuzz_coverage.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NORVAT_FUZZ_COVERAGE_BUILD:-$root/build-fuzz-coverage}"
found="${NORVAT_FUZZ_BUILD:-$root/build-fuzz}"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
      -DNORVAT_FUZZ_COVERAGE=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 >/dev/null

scratch="$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo /tmp )/norvat-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export NORVAT_FUZZ_SCRATCH="$scratch"

rm -f "$build"/*.profraw
objects=()
for source in "$root"/fuzz/*_fuzz.cpp; do
    target="$(basename "$source" .cpp)"
    target="${target%_fuzz}"
    corpora=("$root/fuzz/corpus/$target")
    [ -d "$found/found-$target" ] && corpora+=("$found/found-$target")
    LLVM_PROFILE_FILE="$build/$target.profraw" "$build/${target}_fuzz" -runs=0 "${corpora[@]}" \
        >/dev/null 2>&1
    # The first binary is named alone, the others after -object.
    [ ${#objects[@]} -eq 0 ] && objects+=("$build/${target}_fuzz") ||
        objects+=(-object "$build/${target}_fuzz")
done
llvm-profdata merge -sparse "$build"/*.profraw -o "$build/fuzz.profdata"
# The core's own files; the targets themselves and the headers are left out.
llvm-cov report "${objects[@]}" -instr-profile="$build/fuzz.profdata" \
    -show-region-summary=false -show-branch-summary=false -ignore-filename-regex='/fuzz/|\.h$' \
    2>/dev/null
