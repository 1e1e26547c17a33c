#!/usr/bin/env bash
# Installs what is missing, builds, assembles the program folder build/app/
# (the program, its two movies and the library Biblija) and starts the
# window there: the program finds its files from its working directory.
#
#   ./run.sh [BIBLE.tsv]
#
# The library is built once from the Bible text given (book, chapter, verse
# and text separated by tabs, UTF-8), or from ../shared/data/bible-sr-cyrillic.tsv
# when none is given; a library already in build/app/ is kept. Without either,
# the program opens its library manager, which gets a Bible from SWORD.
set -euo pipefail
text=${1:+$(realpath -- "$1")}
cd "$(dirname "$0")"
scripts/install-deps.sh
# Only what runs here: the window, its movies, and biblija with its SWORD
# plug-in for the library (the tests and benchmarks are ./test.sh's).
# Ninja's "[step/steps]" lines become one progress line on the terminal.
log=$(mktemp)
progress() {
  local line
  while IFS= read -r line; do
    printf '%s\n' "$line" >> "$log"
    [[ -t 2 && $line =~ ^\[([0-9]+)/([0-9]+)\] ]] &&
      printf '\rBuilding: step %s of %s ' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
  done
  [[ -t 2 ]] && printf '\r\033[K' >&2
  return 0
}
if ! scripts/build.sh versokalmin movies biblija 2>&1 | progress; then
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
  if [[ -n "$text" && -f "$text" ]]; then
    echo "Building the library from $text ..."
    build/bin/biblija build --from-tsv "$text" --output "$app/Biblija"
  else
    echo "No Bible text at hand: the program opens its library manager (Program > Biblioteka...)."
  fi
fi

cd "$app"
exec ./versokalmin
