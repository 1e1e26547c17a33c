# Sourced by the benchmark scripts. Needs $runs and $scratch.
#
# median_ms CMD...: the median wall time in milliseconds of $runs runs of
# CMD, after one warm-up run. The output goes to a file, not to /dev/null:
# GNU grep notices /dev/null and stops at the first match.
median_ms() {
  "$@" >"$scratch/out" 2>&1 || true
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "$@" >"$scratch/out" 2>&1 || true
    end=$EPOCHREALTIME
    times+=($((${end/./} - ${start/./})))
  done
  printf '%s\n' "${times[@]}" | sort -n |
    awk '{ t[NR] = $1 } END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'
}
