#!/usr/bin/env bash
# clang-tidy over the sources that match a pattern, by the compile commands of a build folder;
# prints only the findings (run-clang-tidy's echo of each command and clang's count of the
# warnings it suppressed say nothing), and fails when there is any.
# Usage: tools/run-tidy.sh <build folder> <jobs> <file pattern>
set -uo pipefail
build=$1 jobs=$2 pattern=$3
out=$(run-clang-tidy -p "$build" -j "$jobs" -quiet "$pattern" 2>&1)
status=$?
grep -Ev '^(clang-tidy(-[0-9]+)? .* -quiet |[0-9]+ warnings? generated\.$)' <<<"$out"
exit $status
