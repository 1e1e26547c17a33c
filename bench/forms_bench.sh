#!/usr/bin/env bash
# Times `biblija search --forms` over the whole Bible against the exact search
# for the same words, and checks the bounds: a forms search, with the word
# index made, takes at most as long as the exact search (process start
# included); making the index takes at most 3 s on one core; the index on disk
# is at most 10 MB; a forms search's peak memory stays under 64 MB. Not a
# test: it prints a table to read, and ends with status 1 when a bound is
# passed. It also says which share of the text's running words the forms reach.
#
# Usage: bench/forms_bench.sh [BIBLIJA [RUNS]]
#   BIBLIJA  the biblija executable (default: build/bin/biblija)
#   RUNS     timed runs of each command, after one warm-up run (default: 15)
# The library, and the settings folder that keeps its index, are made in a
# scratch folder under $TMPDIR (default /tmp).
set -euo pipefail

bench=forms_bench
source "$(dirname "$0")/whole_bible.sh"

source "$(dirname "$0")/median_ms.sh"

hits() { run --count "$@" | tail -n 1 | cut -f 2; }

# Making the index, on one core, best of three (each made anew).
make_ms=
for _ in 1 2 3; do
  rm -rf "$XDG_CONFIG_HOME/Versokalmin/word-index"
  start=$EPOCHREALTIME
  taskset -c 0 "$biblija" search --library "$library" --forms --count --must срце >/dev/null
  end=$EPOCHREALTIME
  ms=$(((${end/./} - ${start/./}) / 1000))
  [[ -z $make_ms || $ms -lt $make_ms ]] && make_ms=$ms
done
index_file=$(ls "$XDG_CONFIG_HOME"/Versokalmin/word-index/*.txt)
# A search right after the index is made checks it whole; once its file has
# stood a second, one search records it sound and the next ones trust it as
# long as it stands so. A reader's searches come well after the index is made.
first_ms=$(runs=1 median_ms run --forms --must Мелхиседек)
sleep 2
run --forms --must Мелхиседек >/dev/null
index_bytes=$(stat -c %s "$index_file")
summary=$("$biblija" forms --library "$library")
running=$(grep '^Words' <<<"$summary" | cut -f 2)
owned=$(grep '^Forms of a word' <<<"$summary" | cut -f 2)
peak_kb=$( { /usr/bin/time -f '%M' "$biblija" search --library "$library" --forms --count \
  --must срце --may ићи --may рећи >/dev/null; } 2>&1 | tail -n 1)

printf 'Library: %s (built from %s). Median of %d warm runs each, in turn; the ratio is the\nmedian of the pairs'"'"' ratios.\n\n' "$library" "$tsv" "$runs"
printf 'Making the index (one core, best of 3): %s ms (bound 3000)\n' "$make_ms"
printf 'Index on disk: %s bytes (bound 10485760)\n' "$index_bytes"
printf 'A rare word'"'"'s forms search just after the index is made, the index checked whole: %s ms\n' "$first_ms"
printf 'Peak memory of a forms search: %s kB (bound 65536)\n' "$peak_kb"
printf 'Running words of the text that are forms of some word: %s of %s (%s %%)\n\n' "$owned" "$running" \
  "$(awk -v a="$owned" -v b="$running" 'BEGIN { printf "%.1f", 100 * a / b }')"

cases=(
  "rare|--must Мелхиседек"
  "word|--must срце"
  "verb|--must ићи"
  "common|--must Господ"
  "phrase|--must рече_Господ"
  "may|--may човјек --may жена"
  "must-not|--must вода --not земља"
)
printf '%-10s %9s %9s %6s %7s %7s  %s\n' case "exact ms" "forms ms" ratio hits "forms" fields
worst=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name fields <<<"$entry"
  read -ra field_args <<<"$fields"
  field_args=("${field_args[@]//_/ }")  # a phrase's words are joined by _ in the table
  read -r forms_ms exact_ms ratio < <(paired_ms run --forms "${field_args[@]}" -- run "${field_args[@]}")
  printf '%-10s %9s %9s %6s %7s %7s  %s\n' "$name" "$exact_ms" "$forms_ms" "$ratio" "$(hits "${field_args[@]}")" \
    "$(hits --forms "${field_args[@]}")" "$fields"
  worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b ? a : b) }')
done
printf '\nWorst ratio forms / exact: %s (bound 1)\n' "$worst"
awk -v a="$worst" -v m="$make_ms" -v s="$index_bytes" -v p="$peak_kb" \
  'BEGIN { exit !(a <= 1 && m <= 3000 && s <= 10485760 && p < 65536) }'
