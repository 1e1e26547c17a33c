#!/usr/bin/env bash
# Times `biblija search` over the whole Bible against grep -rF and ripgrep
# looking for the same words in the same library, on every core and on one,
# and measures the peak memory of biblija search. Not a test: it prints a
# table to read.
#
# Usage: bench/search_bench.sh [--busy] [BIBLIJA [RUNS]]
#   --busy   keep every core busy with a spinning process meanwhile, as on a
#            machine that does other work
#   BIBLIJA  the biblija executable (default: build/bin/biblija)
#   RUNS     timed runs of each command, after one warm-up run (default: 15)
set -euo pipefail

busy=false
if [[ ${1:-} == --busy ]]; then
  busy=true
  shift
fi
root=$(cd "$(dirname "$0")/.." && pwd)
tsv=$(realpath -m "$root/../shared/data/bible-sr-cyrillic.tsv")
biblija=$(realpath -m "${1:-$root/build/bin/biblija}")
runs=${2:-15}

if [[ ! -f $tsv ]]; then
  echo "search_bench: skipped: the Bible text $tsv is not there"
  exit 0
fi
if [[ ! -x $biblija ]]; then
  echo "search_bench: $biblija is not there; build the biblija target first" >&2
  exit 1
fi
for tool in grep rg iconv od taskset /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "search_bench: $tool is needed" >&2; exit 1; }
done

scratch=$(mktemp -d)
spinners=()
trap '((${#spinners[@]})) && kill "${spinners[@]}"; rm -rf "$scratch"' EXIT
library=$scratch/Biblija
"$biblija" build --from-tsv "$tsv" --output "$library" >/dev/null

# Bytes, not characters: the pages are Windows-1251, and so are the words
# handed to grep and rg. ($EPOCHREALTIME needs the C locale's full stop, too.)
export LC_ALL=C

cp1251() { printf '%s' "$1" | iconv -f UTF-8 -t WINDOWS-1251; }

# ripgrep 13 refuses a pattern that is not UTF-8, with -F as well, so the
# word goes in as a regex of escaped bytes; rg runs such a pure literal as a
# literal search.
rg_literal() {
  printf '(?-u)'
  cp1251 "$1" | od -An -v -tx1 | tr -s ' \n' '  ' | sed -e 's/^ //' -e 's/ $//' -e 's/\([0-9a-f][0-9a-f]\) */\\x\1/g'
}

run_biblija() { "$biblija" search --library "$library" "$@"; }
run_biblija_one_core() { taskset -c 0 "$biblija" search --library "$library" "$@"; }
run_grep() { grep -rF "$1" "$library"; }
run_rg() { rg "$1" "$library"; }
run_grep_not() { grep -rF "$1" "$library" | grep -vF "$2"; }
run_rg_not() { rg "$1" "$library" | rg -v "$2"; }

source "$(dirname "$0")/median_ms.sh"

# Verses found: reference lines of biblija (they begin with 23 blanks),
# output lines of grep and rg (one per matching verse line).
biblija_hits() { run_biblija "$@" | grep -c '^                       [^ ]' || true; }
line_count() { "$@" | wc -l; }

peak_kb() {
  /usr/bin/time -f %M -o "$scratch/peak" "$biblija" search --library "$library" "$@" >/dev/null
  cat "$scratch/peak"
}

rare=Мелхиседек
common=Господ
phrase="рече Господ"
excluded=Израиљ

if $busy; then
  for ((core = 0; core < $(nproc); core++)); do
    (while :; do :; done) &
    spinners+=($!)
  done
fi

printf 'Library: %s (built from %s)\n' "$library" "$tsv"
printf 'Median of %d warm runs each%s. Words: rare "%s", common "%s", phrase "%s", must "%s" + must-not "%s".\n\n' \
  "$runs" "$($busy && echo ", every core kept busy")" "$rare" "$common" "$phrase" "$common" "$excluded"
printf '%-16s %-26s %10s %10s %10s %8s\n' case tool "median ms" "to grep" "to rg" verses

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() {  # case, tool, grep median, rg median, median, verses
  printf '%-16s %-26s %10s %10s %10s %8s\n' "$1" "$2" "$5" "$(ratio "$5" "$3")" "$(ratio "$5" "$4")" "$6"
}

peaks=()
for case in rare common phrase must-not; do
  case $case in
    rare | common | phrase)
      word=${!case}
      bytes=$(cp1251 "$word")
      literal=$(rg_literal "$word")
      fields=(--must "$word")
      grep_cmd=(run_grep "$bytes")
      rg_cmd=(run_rg "$literal")
      ;;
    must-not)
      bytes=$(cp1251 "$common")
      not_bytes=$(cp1251 "$excluded")
      fields=(--must "$common" --not "$excluded")
      grep_cmd=(run_grep_not "$bytes" "$not_bytes")
      rg_cmd=(run_rg_not "$(rg_literal "$common")" "$(rg_literal "$excluded")")
      ;;
  esac
  status=0
  run_biblija "${fields[@]}" >/dev/null || status=$?
  if ((status != 0)); then
    echo "search_bench: biblija search ${fields[*]} ended with status $status" >&2
    exit 1
  fi
  grep_ms=$(median_ms "${grep_cmd[@]}")
  rg_ms=$(median_ms "${rg_cmd[@]}")
  hits=$(biblija_hits "${fields[@]}")
  row "$case" "grep -rF" "$grep_ms" "$rg_ms" "$grep_ms" "$(line_count "${grep_cmd[@]}")"
  row "$case" "rg (byte literal)" "$grep_ms" "$rg_ms" "$rg_ms" "$(line_count "${rg_cmd[@]}")"
  row "$case" "biblija search" "$grep_ms" "$rg_ms" "$(median_ms run_biblija "${fields[@]}")" "$hits"
  row "$case" "biblija search, one core" "$grep_ms" "$rg_ms" "$(median_ms run_biblija_one_core "${fields[@]}")" "$hits"
  peaks+=("$case $(awk -v k="$(peak_kb "${fields[@]}")" 'BEGIN { printf "%.1f", k / 1024 }') MB")
done

printf '\nPeak memory of biblija search (maximum resident set size):'
printf ' %s;' "${peaks[@]}"
printf '\n'
