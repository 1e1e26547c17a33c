#!/bin/sh
# A manual page is there, man formats it without a warning, and it has each
# section given.
#
#   man_page_check.sh PAGE.1.gz SECTION...
set -eu
page=$1
shift
[ -s "$page" ] || { echo "no manual page $page" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" > "$work/page.txt" 2> "$work/warnings.txt"
if [ -s "$work/warnings.txt" ]; then
  cat "$work/warnings.txt" >&2
  exit 1
fi
for section; do
  grep -qx "$section" "$work/page.txt" || { echo "$page has no section $section" >&2; exit 1; }
done
