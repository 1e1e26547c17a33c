# The project's one version number and its packaging agree: the AppStream
# release, the changelog's newest entry; the metadata's desktop entry and its
# screenshot are files of the project; the metadata has what software centres
# need, which its validator lets pass unsaid.
#
#   cmake -DSOURCE_DIR=... -DVERSION=... -P check_package_metadata.cmake
set(packaging ${SOURCE_DIR}/packaging)
set(id internal.versokalmin.biblije)
file(READ ${packaging}/${id}.metainfo.xml metainfo)
file(STRINGS ${packaging}/debian/changelog newest LIMIT_COUNT 1)

set(problems)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  list(APPEND problems "the metainfo has no release ${VERSION}")
endif()
if(NOT newest MATCHES "^versokalmin \\(${VERSION}\\) ")
  list(APPEND problems "the changelog's newest entry is not ${VERSION}: ${newest}")
endif()
foreach(needed "<content_rating type=\"oars-1.1\"" "<binary>versokalmin</binary>" "<binary>biblija</binary>"
               "<project_license>" "<name xml:lang=\"sr\">" "<summary xml:lang=\"sr\">")
  string(FIND "${metainfo}" "${needed}" at)
  if(at EQUAL -1)
    list(APPEND problems "the metainfo lacks ${needed}")
  endif()
endforeach()
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo}")
if(NOT EXISTS ${packaging}/${CMAKE_MATCH_1})
  list(APPEND problems "the launchable desktop entry '${CMAKE_MATCH_1}' is not in packaging/")
endif()
# The screenshot's address is the project's own name and the PNG's path in it.
string(REGEX MATCHALL "<image[^>]*>https://versokalmin\\.internal/([^<]*)</image>" images "${metainfo}")
if(NOT images)
  list(APPEND problems "the metainfo shows no screenshot of the project's own")
endif()
foreach(image IN LISTS images)
  string(REGEX REPLACE ".*https://versokalmin\\.internal/([^<]*)<.*" "\\1" path "${image}")
  if(NOT EXISTS ${SOURCE_DIR}/${path})
    list(APPEND problems "the screenshot ${path} is not in the project")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The packaging disagrees:\n  ${text}")
endif()
