# The documents Debian's policy asks of every package, in share/doc/versokalmin:
# the copyright in the machine-readable format and the changelog, compressed.
find_program(GZIP gzip REQUIRED)
set(changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
  # -n leaves out the name and time, so that the same changelog gives the same file.
  COMMAND ${GZIP} -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(package_documents ALL DEPENDS ${changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${changelog}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/versokalmin)
