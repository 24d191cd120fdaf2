#!/usr/bin/env bash
# Builds the scripted run of the real main window (a Debug build without sanitizers, in
# build-memcheck) and runs it under valgrind's memcheck. Any memory error, any definitely
# lost block, or a failed step of the script makes it exit non-zero. Leaks the fontconfig and
# FreeType libraries keep on purpose are listed in tests/memcheck/valgrind.supp.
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

suppressions=()
if [ -f "$root/tests/memcheck/valgrind.supp" ]; then
    suppressions=(--suppressions="$root/tests/memcheck/valgrind.supp")
fi

valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --track-origins=yes --num-callers=30 "${suppressions[@]}" \
    "$build/tests/memcheck/dotwright_scripted_run"
