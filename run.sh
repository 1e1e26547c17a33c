#!/usr/bin/env bash
# Installs what is missing, builds, assembles the program folder build/app/
# (the program, its two movies and the library Biblija) and starts the
# window there: the program finds its files from its working directory.
#
#   ./run.sh [BIBLE.tsv]
#
# The library is built once from the Bible text given (book, chapter, verse
# and text separated by tabs, UTF-8), or from ../shared/data/bible-sr-cyrillic.tsv
# when none is given; a library already in build/app/ is kept.
set -euo pipefail
text=${1:+$(realpath -- "$1")}
cd "$(dirname "$0")"
scripts/install-deps.sh
log=$(mktemp)
if ! scripts/build.sh > "$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The build failed; its last lines are above." >&2
  exit 1
fi
rm -f "$log"

app=build/app
mkdir -p "$app"
cp build/bin/versokalmin build/bin/Stop.swf build/bin/Versokalmin.swf "$app/"

if [[ -d "$app/Biblija" ]]; then
  [[ -n "$text" ]] && echo "Keeping the library in $app/Biblija (remove that folder to build it from $text)."
else
  text=${text:-$(realpath -q ../shared/data/bible-sr-cyrillic.tsv || true)}
  if [[ -z "$text" || ! -f "$text" ]]; then
    echo "No Bible text to build the library from." >&2
    echo "Give one as the first argument: ./run.sh PATH/TO/bible.tsv" >&2
    echo "(UTF-8, one verse a line: book<TAB>chapter<TAB>verse<TAB>text, books 1 to 66)." >&2
    exit 1
  fi
  echo "Building the library from $text ..."
  build/bin/biblija build --from-tsv "$text" --output "$app/Biblija"
fi

cd "$app"
exec ./versokalmin
