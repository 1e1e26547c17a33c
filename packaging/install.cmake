# Installation, relocatable to any prefix P (cmake --install BUILD --prefix P):
#   P/share/versokalmin/   the program folder: Stop.swf, Versokalmin.swf
#   P/lib/versokalmin/versokalmin  the program (machine code has no place in share)
#   P/bin/versokalmin      the launcher, which picks the program's working directory
#   P/bin/biblija          the command-line tool
#   P/lib/versokalmin/biblija-sword.so  the SWORD plug-in of both
#   P/share/applications/internal.versokalmin.biblije.desktop, the icon in
#     hicolor/scalable/apps and the AppStream metadata in share/metainfo
#   P/share/man/man1/biblija.1.gz and versokalmin.1.gz
#   P/share/man/sr/man1/biblija.1.gz and versokalmin.1.gz, the Serbian pages
#   P/share/bash-completion/completions/biblija
#   P/share/doc/versokalmin/copyright and changelog.gz
# and the Debian package that `cpack -G DEB` makes of it.
include(GNUInstallDirs)
set(VERSOKALMIN_PROGRAM_FOLDER ${CMAKE_INSTALL_DATADIR}/versokalmin)

if(TARGET versokalmin)
  # Beside the SWORD plug-in, which it finds there as biblija does from bin.
  install(TARGETS versokalmin RUNTIME DESTINATION lib/versokalmin)
endif()
if(TARGET movies)
  install(FILES ${CMAKE_BINARY_DIR}/bin/Stop.swf ${CMAKE_BINARY_DIR}/bin/Versokalmin.swf
    DESTINATION ${VERSOKALMIN_PROGRAM_FOLDER})
endif()
install(TARGETS biblija RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# biblija loads its SWORD plug-in from ../lib/versokalmin beside its bin folder.
install(TARGETS biblija_sword_plugin LIBRARY DESTINATION lib/versokalmin)
# The launcher finds the program and its folder from its own place,
# ../lib/versokalmin and ../share/versokalmin.
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/versokalmin-launcher.sh
  DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME versokalmin)
# The desktop entry and the AppStream metadata carry the program's ID.
set(VERSOKALMIN_ID internal.versokalmin.biblije)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VERSOKALMIN_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${VERSOKALMIN_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/versokalmin.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/completion/biblija
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
include(${CMAKE_CURRENT_LIST_DIR}/man/man_pages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/debian/package_documents.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/cpack.cmake)
