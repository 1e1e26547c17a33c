#!/usr/bin/env bash
# Builds the library folder LIBRARY from the World English Bible, the SWORD
# module of Debian's sword-text-web package (scripts/install-deps.sh installs
# it), for a machine that has no Bible text of its own: an English
# demonstration text, so that the program can be tried at once.
#
#   scripts/default-library.sh LIBRARY [BIBLIJA]
#
# BIBLIJA is the biblija program to build with (default: build/bin/biblija).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
module=engWEB2015eb
if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "Usage: scripts/default-library.sh LIBRARY [BIBLIJA]" >&2
  exit 2
fi
library=$1
biblija=${2:-$root/build/bin/biblija}

cat <<MESSAGE
This is an English demonstration text, as no Serbian Bible text was given: the
World English Bible (SWORD module $module of Debian's sword-text-web).
To use a Serbian text instead, remove $library and either
  - give a Serbian Bible text: ./run.sh PATH/TO/bible.tsv
    (UTF-8, one verse a line: book<TAB>chapter<TAB>verse<TAB>text), or
  - install a Serbian SWORD module (see README.md, e.g. SrKDEkavski) and build from it:
    $biblija build --from-sword SrKDEkavski --output $library
MESSAGE

if ! "$biblija" build --list-sword | grep -q "^$module "; then
  echo "The SWORD module $module is not installed: install Debian's sword-text-web (scripts/install-deps.sh does)." >&2
  exit 1
fi
echo "Building the library $library from $module ..."
"$biblija" build --from-sword "$module" --output "$library"
