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

# paired_ms CMD_A... -- CMD_B...: the two commands run in turn, A B A B ...,
# $runs times each after one warm-up run of each, so that a machine whose
# speed drifts meanwhile weighs on both alike. Prints A's and B's median wall
# times in milliseconds and the median of the pairs' ratios A / B.
paired_ms() {
  local a=() b=()
  while [[ $1 != -- ]]; do a+=("$1"); shift; done
  shift
  b=("$@")
  "${a[@]}" >"$scratch/out" 2>&1 || true
  "${b[@]}" >"$scratch/out" 2>&1 || true
  local rows=() start middle end
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "${a[@]}" >"$scratch/out" 2>&1 || true
    middle=$EPOCHREALTIME
    "${b[@]}" >"$scratch/out" 2>&1 || true
    end=$EPOCHREALTIME
    rows+=("$((${middle/./} - ${start/./})) $((${end/./} - ${middle/./}))")
  done
  printf '%s\n' "${rows[@]}" | awk '
    function median(v, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { a[NR] = $1; b[NR] = $2; r[NR] = $1 / $2 }
    END { printf "%.1f %.1f %.2f\n", median(a, NR) / 1000, median(b, NR) / 1000, median(r, NR) }'
}
