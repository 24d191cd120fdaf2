#!/usr/bin/env bash
# clang-tidy over the sources that match a pattern, by the compile commands of a build folder;
# prints only the findings (run-clang-tidy's echo of each command and clang's count of the
# warnings it suppressed say nothing), and fails when there is any.
# Usage: tools/run-tidy.sh <build folder> <jobs> <file pattern>
set -uo pipefail
build=$1 jobs=$2 pattern=$3
out=$(run-clang-tidy -p "$build" -j "$jobs" -quiet "$pattern" 2>&1)
status=$?
# After a finding, clang's count follows the colour codes that end it on the same line: the
# codes stay, without a line of their own.
awk '/^clang-tidy(-[0-9]+)? .* -quiet / { next }
     /^(\033\[[0-9;]*m)*[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$/ {
         sub(/[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$/, ""); printf "%s", $0
         open = $0 != ""; next }
     { print; open = 0 }
     END { if (open) print "" }' <<<"$out"
exit $status
