#!/usr/bin/env bash
# Times `biblija search --loose` over the whole Bible against the exact
# search for the same words, and checks the bound: the loose search takes at
# most 1.5 times as long, its bridge between ekavian and ijekavian spellings
# included. Not a test: it prints a table to read, and ends with status 1
# when a ratio passes the bound. It also times the first loose search, which
# makes the library's pronunciation pairs, and says how many words they pair.
#
# Usage: bench/loose_bench.sh [BIBLIJA [RUNS]]
#   BIBLIJA  the biblija executable (default: build/bin/biblija)
#   RUNS     timed runs of each command, after one warm-up run (default: 15)
# The library, and the settings folder that keeps its pairs, are made in a
# scratch folder under $TMPDIR (default /tmp).
set -euo pipefail

bench=loose_bench
bound=1.5
source "$(dirname "$0")/whole_bible.sh"

source "$(dirname "$0")/median_ms.sh"

hits() { run --count "$@" | tail -n 1 | cut -f 2; }

# Each case: the exact fields, then the loose fields that find those words
# (an ekavian field finds the ijekavian words of the text).
cases=(
  "rare|--must Мелхиседек|--must melhisedek"
  "word|--must љубав|--must ljubav"
  "common|--must Господ|--must gospod"
  "may|--may човјек --may жена|--may covjek --may zena"
  "must-not only|--not и|--not i"
  "ekavian|--may човјек --may Човјек|--must човек"
  "ekavian stem|--may вјер --may вер|--must вер"
)

start_ns=$(date +%s%N)
"$biblija" search --library "$library" --loose --count --must vera >/dev/null
first_ms=$((($(date +%s%N) - start_ns) / 1000000))
pairs_file=$(ls "$XDG_CONFIG_HOME"/Versokalmin/pronunciation-pairs/*.txt 2>/dev/null || true)
if [[ -n $pairs_file ]]; then
  read -r _ _ _ words paired < <(head -n 1 "$pairs_file")
  printf 'First loose search, making the pairs: %s ms. Words paired: %s of %s distinct (%s %%).\n\n' "$first_ms" \
    "$paired" "$words" "$(awk -v a="$paired" -v b="$words" 'BEGIN { printf "%.1f", 100 * a / b }')"
else
  printf 'First loose search: %s ms; no pairs were made (is hunspell-sr installed?).\n\n' "$first_ms"
fi

printf 'Library: %s (built from %s). Median of %d warm runs each.\n\n' "$library" "$tsv" "$runs"
printf '%-14s %9s %9s %6s %7s %7s  %s\n' case "exact ms" "loose ms" ratio hits "hits" "fields: exact / loose"
worst=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name exact loose <<<"$entry"
  read -ra exact_fields <<<"$exact"
  read -ra loose_fields <<<"$loose"
  exact_ms=$(median_ms run "${exact_fields[@]}")
  loose_ms=$(median_ms run --loose "${loose_fields[@]}")
  ratio=$(awk -v a="$loose_ms" -v b="$exact_ms" 'BEGIN { printf "%.2f", a / b }')
  printf '%-14s %9s %9s %6s %7s %7s  %s\n' "$name" "$exact_ms" "$loose_ms" "$ratio" "$(hits "${exact_fields[@]}")" \
    "$(hits --loose "${loose_fields[@]}")" "$exact / $loose"
  worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b ? a : b) }')
done
printf '\nWorst ratio loose / exact: %s (bound %s)\n' "$worst" "$bound"
awk -v a="$worst" -v b="$bound" 'BEGIN { exit !(a <= b) }'
