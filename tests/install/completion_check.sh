#!/bin/bash
# biblija's bash completion as bash-completion loads it: what a Tab offers
# after each of a table of command lines.
#
#   completion_check.sh BASH_COMPLETION COMPLETION_FILE BIN_DIR
set -u
source "$1"
source "$2"
PATH=$3:$PATH
status=0

# expect LINE... -- WORD...: the words offered after LINE (its last word the one being typed).
expect() {
  local line=() want
  while [[ $1 != -- ]]; do line+=("$1"); shift; done
  shift
  want="$*"
  COMP_WORDS=(biblija "${line[@]}")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _biblija biblija "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  if [[ "${COMPREPLY[*]}" != "$want" ]]; then
    echo "biblija ${line[*]}<Tab>: offered '${COMPREPLY[*]}', expected '$want'"
    status=1
  fi
}

expect '' -- search forms show build sword-install shelf notes --help --version
expect forms - -- --library --loose --auxiliaries --no-shared --help
expect s -- search show sword-install shelf
expect search --l -- --library --loose
expect show - -- --library --width --output --help
expect build --f -- --from-tsv --from-sword --force
expect sword-install --l -- --list
expect search --books '' --
expect search --must '' --
# The installed SWORD Bibles, as biblija build --list-sword names them.
modules=$(biblija build --list-sword | awk '{ print $1 }' | xargs)
[[ -n $modules ]] || { echo "no SWORD Bible installed to complete"; status=1; }
expect build --from-sword '' -- $modules
# The modules of a repository in a local folder: one the check makes itself.
repository=$(mktemp -d)
trap 'rm -rf "$repository"' EXIT
mkdir -p "$repository/mods.d" "$repository/modules"
printf '[SrFixture]\nDataPath=./modules/texts/ztext/srfixture/\nModDrv=zText\nLang=sr\nDescription=A fixture Bible\n' \
  > "$repository/mods.d/srfixture.conf"
tar -czf "$repository/mods.d.tar.gz" -C "$repository" mods.d
expect sword-install --repository "$repository" '' -- SrFixture
expect sword-install --repository "$repository" --l -- --list
# The IDs of the Bibles on a shelf the check makes itself, with one library
# from before the shelf, which has no ID yet.
shelf=$(mktemp -d)
trap 'rm -rf "$repository" "$shelf"' EXIT
mkdir -p "$shelf/Biblija" "$shelf/Police/4" "$shelf/Police/12"
expect shelf '' -- list use --help
expect shelf use --library "$shelf/Biblija" '' -- 4 12
expect shelf use --library "$shelf/Biblija" 1 -- 12
expect shelf use --library "$shelf/Biblija" - -- --library --help
expect shelf list --library "$shelf/Biblija" '' -- --library --help
expect notes '' -- list export import --help
expect notes list - -- --database --filter --help
expect notes list --filter '' --
expect notes export --d -- --database
expect notes import - -- --database --help
# Files: the export's and the import's, and the database.
touch "$shelf/beleske.json" "$shelf/beleske.sqlite"
expect notes import "$shelf/beleske.j" -- "$shelf/beleske.json"
expect notes export --database "$shelf/beleske.s" -- "$shelf/beleske.sqlite"
exit $status
