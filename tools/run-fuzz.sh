#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for DW_FUZZ_SECONDS (30 by
# default) under ASan and UBSan. A crash, a sanitizer report, a leak or a timeout stops that
# target; its input is copied into tests/fuzz/regressions/<target>/, where the normal build
# replays it as a test from then on, and the script exits non-zero.
#
# Usage: tools/run-fuzz.sh [target...]   (default: every target)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${DW_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${DW_FUZZ_SECONDS:-30}"
jobs="${JOBS:-$(nproc)}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(conversions number_edit form_reader bitmap icon pattern_text glyph_store)
fi

mkdir -p "$build"
if ! CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDW_FUZZ=ON -DDW_TESTS=ON -DDW_BENCH=OFF >"$build/configure.log" 2>&1; then
    cat "$build/configure.log"
    exit 1
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:symbolize=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

failed=()
for t in "${targets[@]}"; do
    seeds="$root/tests/fuzz/corpus/$t"
    regressions="$root/tests/fuzz/regressions/$t"
    # New inputs go to a scratch corpus in the build folder; the seeds and the regressions are
    # only read, and the regressions run first of all.
    work="$build/fuzz-corpus/$t"
    artifacts="$build/fuzz-artifacts/$t"
    mkdir -p "$work" "$artifacts"
    rm -f "$artifacts"/*
    dirs=("$work" "$seeds")
    [ -d "$regressions" ] && dirs+=("$regressions")
    echo "== fuzz_$t for ${seconds}s"
    if "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -max_len=8192 -print_final_stats=1 -artifact_prefix="$artifacts/" "${dirs[@]}" \
        >"$build/fuzz-$t.log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz-$t.log" || true
    else
        echo "fuzz_$t FAILED; the log is $build/fuzz-$t.log:"
        grep -E -A30 'ERROR|runtime error|broken|deadly signal|Test unit written' \
            "$build/fuzz-$t.log" | head -60 || true
        mkdir -p "$regressions"
        for f in "$artifacts"/*; do
            [ -f "$f" ] || continue
            cp "$f" "$regressions/"
            echo "saved $regressions/$(basename "$f")"
        done
        failed+=("$t")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found failures in: ${failed[*]}"
    exit 1
fi
echo "fuzzing: no failures"
