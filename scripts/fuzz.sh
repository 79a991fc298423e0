#!/usr/bin/env bash
# Runs the fuzz targets built in <build dir> for <seconds> each, <parallel> at a time and niced, then prints each
# target's executions and findings. New inputs gather in <build dir>/corpus/<name> (the repository's fuzz/corpus is
# only read), findings in <build dir>/findings/<name>, the fuzzers' output in <build dir>/logs/<name>.log.
# Usage: scripts/fuzz.sh <build dir> <seconds> [parallel] [target...]; exits 1 when anything was found.
set -euo pipefail
dir=$(cd "$1" && pwd)
seconds=$2
parallel=${3:-1}
shift $(($# < 3 ? $# : 3))
src=$(cd "$(dirname "$0")/.." && pwd)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$dir"/fuzz/fuzz_*; do targets+=("$(basename "$program" | sed 's/^fuzz_//')"); done
fi
mkdir -p "$dir/logs"

run() {
  local name=$1
  mkdir -p "$dir/corpus/$name" "$dir/findings/$name"
  nice -n 10 "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/findings/$name/" "$dir/corpus/$name" "$src/fuzz/corpus/$name" >"$dir/logs/$name.log" 2>&1 || true
}

running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
  echo "fuzz: $name for ${seconds}s"
  run "$name" &
  running=$((running + 1))
done
wait

found=0
printf '%-16s %14s %10s %9s\n' target executions corpus findings
for name in "${targets[@]}"; do
  execs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$dir/logs/$name.log" | tail -1 | grep -o '[0-9]*$' || true)
  units=$(find "$dir/corpus/$name" "$src/fuzz/corpus/$name" -type f 2>/dev/null | wc -l)
  findings=$(find "$dir/findings/$name" -type f | wc -l)
  printf '%-16s %14s %10s %9s\n' "$name" "${execs:-?}" "$units" "$findings"
  if [ "$findings" -gt 0 ]; then
    found=1
    find "$dir/findings/$name" -type f | sed 's/^/  /'
  fi
done
exit $found
