# Sourced by the benchmark scripts of biblija search: builds the whole Bible
# from ../shared/data/bible-sr-cyrillic.tsv into a scratch folder, whose
# settings folder keeps what biblija makes from it. Needs $bench (the script's
# name) and the script's arguments [BIBLIJA [RUNS]]; sets $biblija, $runs,
# $scratch, $library and run (biblija search on the library). Ends the script
# with status 0 when the text is not there.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tsv=$(realpath -m "$root/../shared/data/bible-sr-cyrillic.tsv")
biblija=$(realpath -m "${1:-$root/build/bin/biblija}")
runs=${2:-15}

if [[ ! -f $tsv ]]; then
  echo "$bench: skipped: the Bible text $tsv is not there"
  exit 0
fi
if [[ ! -x $biblija ]]; then
  echo "$bench: $biblija is not there; build the biblija target first" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
library=$scratch/Biblija
"$biblija" build --from-tsv "$tsv" --output "$library" >/dev/null
export LC_ALL=C.UTF-8
export XDG_CONFIG_HOME=$scratch/config

run() { "$biblija" search --library "$library" "$@"; }
