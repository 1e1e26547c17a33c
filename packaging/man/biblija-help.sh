#!/bin/sh
# The help text of biblija as help2man reads it: the usages of all commands
# first (the synopsis), then the tool's own --help and a section for each
# command with that command's --help, so that the manual page holds every
# option and exit status and never drifts from the tool.
#
#   biblija-help.sh BIBLIJA --help | --version
set -eu
biblija=$1
commands="search forms show build sword-install shelf notes"
case ${2:-} in
  --version) exec "$biblija" --version ;;
esac

# The usage block of a help text (up to its first empty line), one synopsis
# a line: a line that goes on with options is joined to the one before.
usages() {
  awk '/^$/ { exit }
       { sub(/^Usage: +/, ""); sub(/^ +/, "") }
       /^\[/ { line = line " " $0; next }
       { if (line != "") print line; line = $0 }
       END { if (line != "") print line }'
}
# A help text without its usage block.
body() {
  awk 'started { print } /^$/ { started = 1 }'
}

for command in $commands; do "$biblija" "$command" --help | usages; done |
  awk '{ print (NR == 1 ? "Usage: " : "  or: ") $0 }'
printf '  or: biblija --help | --version\n\n'
# The list of commands, each with its text on its own line, and no pointer to
# the commands' help, which follows here.
"$biblija" --help | body |
  sed -e '/^  sword-install$/{N;s/\n */  /;}' -e 's/^Exit status: /*Exit status*\n/' -e "/^Run 'biblija <command> --help'/,/for the version\.\$/d"
for command in $commands; do
  printf '\n*biblija %s*\n' "$command"
  "$biblija" "$command" --help | body
done
