#!/bin/sh
# Starts Versokalmin Biblije (installed as bin/versokalmin): the program
# lib/versokalmin/versokalmin, whose movies lie in share/versokalmin. It finds
# its two movies and its library Biblija in its working directory, and its
# library manager writes the library there. So it always runs in the user's
# own folder $XDG_DATA_HOME/versokalmin (~/.local/share/versokalmin by
# default), never in the installed tree: the folder is made private to the
# user, with links to the installed movies that are renewed at each start.
# A user without a library of their own reads the one an administrator built
# in the installed program folder share/versokalmin, through a link Biblija
# that the library manager replaces with a library of the user's own (it
# never writes through the link).
set -eu
bin=$(dirname "$(readlink -f "$0")")
program=$(cd "$bin/../lib/versokalmin" && pwd)/versokalmin
program_dir=$(cd "$bin/../share/versokalmin" && pwd)
# Questions the program answers without a window need no folder of the user's.
case "$*" in
  --help | --version) exec "$program" "$@" ;;
esac
# Only an absolute XDG_DATA_HOME counts: the XDG rules say to ignore a
# relative one, which would name a folder below wherever the launcher starts.
case ${XDG_DATA_HOME:-} in
  /*) user_dir=$XDG_DATA_HOME/versokalmin ;;
  *) user_dir=$HOME/.local/share/versokalmin ;;
esac

(umask 077 && mkdir -p "$user_dir")
chmod 700 "$user_dir"
for movie in Stop.swf Versokalmin.swf; do
  ln -sfn "$program_dir/$movie" "$user_dir/$movie"
done
# A link to a library that is gone, as when the program moved or was removed.
if [ -L "$user_dir/Biblija" ] && [ ! -e "$user_dir/Biblija" ]; then
  rm "$user_dir/Biblija"
fi
if [ ! -e "$user_dir/Biblija" ]; then
  if [ -d "$program_dir/Biblija" ]; then
    ln -s "$program_dir/Biblija" "$user_dir/Biblija"
  else
    echo "versokalmin: no Bible library yet; the program will offer to get one." >&2
  fi
fi
cd "$user_dir"
exec "$program" "$@"
