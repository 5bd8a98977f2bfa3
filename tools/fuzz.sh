#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers and runs them side by side for a while, each
# on its seed corpus in fuzz/corpus. What the fuzzers find goes to a scratch folder, so the
# committed corpus stays as it is; an input that crashes a reader is kept in build/fuzz/crashes.
# Usage: tools/fuzz.sh [seconds for each target, 60 unless given]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(database_file profile gedcom_import)

cmake --preset fuzz
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p build/fuzz/crashes
declare -A runs
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$target-" \
    "$scratch/$target" "fuzz/corpus/$target" > "$scratch/$target.log" 2>&1 &
  runs[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${runs[$target]}"; then
    echo "fuzz_$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$target.log" | grep -o '[0-9]*$') inputs in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz_$target found a fault:"
    tail -n 40 "$scratch/$target.log"
  fi
done
exit "$failed"
