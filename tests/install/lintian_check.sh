#!/bin/sh
# Makes the Debian package of a build with cpack in a scratch folder and has
# lintian check it: every error or warning fails, but the one CPack cannot
# avoid: it adds ldconfig calls to postinst and postrm for any shared object
# below /usr/lib, here the SWORD plug-in in the private folder lib/versokalmin,
# and has no setting to leave them out.
#
#   lintian_check.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > cpack.log 2>&1) || {
  cat "$work/cpack.log"
  exit 1
}
lintian --pedantic --display-info "$work"/*.deb 2> /dev/null > "$work/lintian.txt" || true
cat "$work/lintian.txt"
if grep -E '^[EW]: ' "$work/lintian.txt" | grep -vE '^W: versokalmin: maintscript-calls-ldconfig \[(postinst|postrm)\]$'; then
  echo "lintian_check: the lines above are errors or warnings" >&2
  exit 1
fi
