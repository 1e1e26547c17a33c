#!/bin/sh
# Starts Versokalmin Biblije (installed as bin/versokalmin). The program finds
# its two movies and its library Biblija in its working directory, so this
# picks that directory:
#  - when the user has a library of their own, $XDG_DATA_HOME/versokalmin/Biblija
#    (~/.local/share/versokalmin/Biblija by default), the folder that holds it,
#    with links there to the installed movies;
#  - otherwise the installed program folder share/versokalmin with its own
#    library, if one was built there.
set -eu
bin=$(dirname "$(readlink -f "$0")")
program_dir=$(cd "$bin/../share/versokalmin" && pwd)
user_dir=${XDG_DATA_HOME:-$HOME/.local/share}/versokalmin

if [ -d "$user_dir/Biblija" ]; then
  for movie in Stop.swf Versokalmin.swf; do
    ln -sfn "$program_dir/$movie" "$user_dir/$movie"
  done
  cd "$user_dir"
else
  if [ ! -d "$program_dir/Biblija" ]; then
    echo "versokalmin: no library yet; build one from an installed SWORD Bible module:" >&2
    echo "  biblija build --list-sword" >&2
    echo "  biblija build --from-sword MODULE --output $user_dir/Biblija" >&2
  fi
  cd "$program_dir"
fi
exec "$program_dir/versokalmin" "$@"
