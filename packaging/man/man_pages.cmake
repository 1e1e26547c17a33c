# The manual pages biblija(1) and versokalmin(1), in English and Serbian.
# help2man makes the English ones from the
# programs' own --help and --version, with the written rest in NAME.h2m, so
# that a page and its program's help never drift apart. Installed compressed,
# as Debian's policy asks.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(VERSOKALMIN_MAN_DIR ${CMAKE_BINARY_DIR}/man)

# help2man runs HELP_COMMAND --help and HELP_COMMAND --version.
function(versokalmin_man_page name program_target help_command)
  set(page ${VERSOKALMIN_MAN_DIR}/${name}.1)
  set(include ${CMAKE_CURRENT_LIST_DIR}/${name}.h2m)
  add_custom_command(
    OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VERSOKALMIN_MAN_DIR}
    # The Cyrillic of the help texts stays as it is only in a UTF-8 locale.
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --locale=C.UTF-8 --section=1
            --include=${include} --output=${page} ${help_command}
    COMMAND ${GZIP} -9nkf ${page}
    DEPENDS ${program_target} ${include} ${ARGN}
    COMMENT "Making the manual page ${name}(1)"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY VERSOKALMIN_MAN_PAGES ${page}.gz)
endfunction()

set(biblija_help ${CMAKE_CURRENT_LIST_DIR}/biblija-help.sh)
versokalmin_man_page(biblija biblija "sh ${biblija_help} $<TARGET_FILE:biblija>" ${biblija_help})
if(TARGET versokalmin)
  versokalmin_man_page(versokalmin versokalmin "$<TARGET_FILE:versokalmin>")
endif()

# The Serbian pages, written here: the programs' help is English. In
# share/man/sr, where man -L sr and a Serbian locale find them.
function(versokalmin_serbian_man_page name)
  set(source ${CMAKE_CURRENT_LIST_DIR}/sr/${name}.1)
  set(page ${VERSOKALMIN_MAN_DIR}/sr/${name}.1.gz)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VERSOKALMIN_MAN_DIR}/sr
    COMMAND ${GZIP} -9nc ${source} > ${page}
    DEPENDS ${source}
    COMMENT "Making the Serbian manual page ${name}(1)")
  set_property(GLOBAL APPEND PROPERTY VERSOKALMIN_SERBIAN_MAN_PAGES ${page})
endfunction()

versokalmin_serbian_man_page(biblija)
if(TARGET versokalmin)
  versokalmin_serbian_man_page(versokalmin)
endif()
get_property(man_pages GLOBAL PROPERTY VERSOKALMIN_MAN_PAGES)
get_property(serbian_man_pages GLOBAL PROPERTY VERSOKALMIN_SERBIAN_MAN_PAGES)
add_custom_target(man_pages ALL DEPENDS ${man_pages} ${serbian_man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${serbian_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/sr/man1)
