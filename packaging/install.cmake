# Installation, relocatable to any prefix P (cmake --install BUILD --prefix P):
#   P/share/versokalmin/   the program folder: versokalmin, Stop.swf, Versokalmin.swf
#   P/bin/versokalmin      the launcher, which picks the program's working directory
#   P/bin/biblija          the command-line tool
#   P/lib/versokalmin/biblija-sword.so  its SWORD plug-in
#   P/share/applications/versokalmin.desktop and the icon in hicolor/scalable/apps
# and the Debian package that `cpack -G DEB` makes of it.
include(GNUInstallDirs)
set(VERSOKALMIN_PROGRAM_FOLDER ${CMAKE_INSTALL_DATADIR}/versokalmin)

if(TARGET versokalmin)
  install(TARGETS versokalmin RUNTIME DESTINATION ${VERSOKALMIN_PROGRAM_FOLDER})
endif()
if(TARGET movies)
  install(FILES ${CMAKE_BINARY_DIR}/bin/Stop.swf ${CMAKE_BINARY_DIR}/bin/Versokalmin.swf
    DESTINATION ${VERSOKALMIN_PROGRAM_FOLDER})
endif()
install(TARGETS biblija RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# biblija loads its SWORD plug-in from ../lib/versokalmin beside its bin folder.
install(TARGETS biblija_sword_plugin LIBRARY DESTINATION lib/versokalmin)
# The launcher finds the program folder from its own place, ../share/versokalmin.
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/versokalmin-launcher.sh
  DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME versokalmin)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/versokalmin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/versokalmin.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

include(${CMAKE_CURRENT_LIST_DIR}/cpack.cmake)
