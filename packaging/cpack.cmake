# The Debian package: the installed tree under /usr. The libraries the
# programs link (Qt 6, SWORD, ...) become dependencies through
# dpkg-shlibdeps; what is loaded or used without linking is named here.
set(CPACK_PACKAGE_NAME versokalmin)
set(CPACK_PACKAGE_VENDOR "Versokalmin Biblije")
# The project keeps no mailbox: a name under .invalid, which never resolves,
# says so where Debian asks for an address.
set(CPACK_PACKAGE_CONTACT "Versokalmin Biblije developers <developers@versokalmin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Search and read the Bible in Serbian Cyrillic")
set(CPACK_PACKAGE_DESCRIPTION "Versokalmin Biblije searches a library of chapter pages for the verses
that contain, may contain or must not contain given words, and opens a
hit's chapter in its reader. The tool biblija builds the library from a
Bible text or from an installed SWORD Bible module, and searches it from
a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts and the Serbian dictionary of the loose search; the SWORD
# modules a library is built from.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, hunspell-sr")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sword-text-web")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libsword-utils")
include(CPack)
