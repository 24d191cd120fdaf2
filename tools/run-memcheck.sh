#!/usr/bin/env bash
# Builds the scripted run of the real main window (a Debug build without sanitizers, in
# build-memcheck) and runs it under valgrind's memcheck. Any memory error, any definitely
# lost block, or a failed step of the script makes it exit non-zero. No suppressions: what
# fontconfig and FreeType keep until exit is still reachable, which does not count.
#
# Usage: tools/run-memcheck.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${DW_MEMCHECK_BUILD:-$root/build-memcheck}"
jobs="${JOBS:-$(nproc)}"

if ! command -v valgrind >/dev/null; then
    echo "run-memcheck: valgrind is not installed" >&2
    exit 1
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DDW_SANITIZE=OFF -DDW_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target dotwright_scripted_run

valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --track-origins=yes --num-callers=30 \
    "$build/tests/memcheck/dotwright_scripted_run"
