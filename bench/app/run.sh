#!/usr/bin/env bash
# Builds the window benchmarks, assembles a program folder with the library
# built from the Bible text, and prints two tables: a search that fills about
# 20,000 result lines ("ље", 22,171 lines) and one that reaches the stop after
# 32,700 lines ("је"), through the window and through `biblija search`; the
# window's search of every form of a few words beside its exact search of
# them; and the notes mode with 105,000 entries in its database.
#
#   bench/app/run.sh [BIBLE.tsv] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
text=$(realpath -- "${1:-$root/../shared/data/bible-sr-cyrillic.tsv}")
runs=${2:-9}
"$root/scripts/build.sh" > /dev/null
bin=$root/build/bin
folder=$root/build/bench-app
mkdir -p "$folder"
cp "$bin/Stop.swf" "$bin/Versokalmin.swf" "$folder/"
[[ -d "$folder/Biblija" ]] || "$bin/biblija" build --from-tsv "$text" --output "$folder/Biblija"
"$bin/window_search_bench" "$folder" "$bin/biblija" "$runs" -- "ље" "ду" "је" \
  --forms "Мелхиседек" "срце" "ићи" "Господ" "рече Господ"
echo
"$bin/window_notes_bench" "$folder" 50000 "$runs"
