#!/usr/bin/env bash
# Makes the screenshot the AppStream metadata shows: the window under Xvfb,
# searching a library built from the Serbian Bible text, captured with xwd.
#
#   scripts/make-screenshot.sh [BIBLE.tsv]
#
# Needs the program built (scripts/build.sh versokalmin movies biblija).
# Writes packaging/screenshots/versokalmin-search.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bible=${1:-$root/../shared/data/bible-sr-cyrillic.tsv}
out=$root/packaging/screenshots/versokalmin-search.png
bin=$root/build/bin
[[ -f $bible ]] || { echo "make-screenshot: no Bible text at $bible" >&2; exit 1; }

work=$(mktemp -d)
server_pid=
program_pid=
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

ln -s "$bin/Stop.swf" "$bin/Versokalmin.swf" "$work/"
"$bin/biblija" build --from-tsv "$bible" --output "$work/Biblija" > /dev/null

# The first free display from :40 on.
display=40
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp &
server_pid=$!
export DISPLAY=:$display
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

# The program's settings (text sizes, the loose search) come from a fresh folder.
export XDG_CONFIG_HOME=$work/config
(cd "$work" && QT_QPA_PLATFORM=xcb exec "$bin/versokalmin" 2> /dev/null) &
program_pid=$!
window=$(xdotool search --sync --name '^Versokalmin Biblije$' | head -1)
xdotool windowmove "$window" 0 0
sleep 1
# The first field has the focus: a word the verse must contain, then Enter.
xdotool type 2> /dev/null --window "$window" --delay 30 'љубав'
xdotool key --window "$window" Return 2> /dev/null
sleep 2
xwd -silent -id "$window" -frame | xwdtopnm 2> /dev/null | pnmtopng -compression 9 > "$out"
echo "make-screenshot: wrote $out"
