# SPDX-License-Identifier: AGPL-3.0-or-later
# What `cmake --install` adds for a desktop system beyond the programs and
# the data, and the Debian package CPack makes of it all:
#   cmake --install build --prefix /usr      (or DESTDIR=... for staging)
#   cd build && cpack -G DEB                 (./tavorin.sh package does both checks)

set(TAVORIN_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TAVORIN_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/tavorin)

# Directories as Debian has them, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Manual pages and the Debian changelog go compressed, as Debian wants them.
find_program(TAVORIN_GZIP gzip REQUIRED)
function(tavorin_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${TAVORIN_GZIP} -9nc ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TAVORIN_GZIPPED ${output})
endfunction()

set(TAVORIN_PACKAGE_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
tavorin_gzip(${TAVORIN_PACKAGING_DIR}/tavorin-chart.1 ${TAVORIN_PACKAGE_BUILD_DIR}/tavorin-chart.1.gz)
tavorin_gzip(${TAVORIN_PACKAGING_DIR}/changelog ${TAVORIN_PACKAGE_BUILD_DIR}/changelog.Debian.gz)
install(FILES ${TAVORIN_PACKAGE_BUILD_DIR}/tavorin-chart.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET tavorin)
  tavorin_gzip(${TAVORIN_PACKAGING_DIR}/tavorin.1 ${TAVORIN_PACKAGE_BUILD_DIR}/tavorin.1.gz)
  install(FILES ${TAVORIN_PACKAGE_BUILD_DIR}/tavorin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
get_property(TAVORIN_GZIPPED GLOBAL PROPERTY TAVORIN_GZIPPED)
add_custom_target(tavorin_package_files ALL DEPENDS ${TAVORIN_GZIPPED})
# The Debian copyright file: its header, then LICENSE as an indented field
# (a blank line becomes " .").
file(READ ${TAVORIN_PACKAGING_DIR}/copyright.head.txt TAVORIN_COPYRIGHT)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE TAVORIN_LICENCE_TEXT)
string(REGEX REPLACE "[ \t\r]*\n" "\n" TAVORIN_LICENCE_TEXT "${TAVORIN_LICENCE_TEXT}")
string(STRIP "${TAVORIN_LICENCE_TEXT}" TAVORIN_LICENCE_TEXT)
string(REPLACE "\n" "\n " TAVORIN_LICENCE_TEXT " ${TAVORIN_LICENCE_TEXT}")
string(REPLACE "\n \n" "\n .\n" TAVORIN_LICENCE_TEXT "${TAVORIN_LICENCE_TEXT}")
string(REPLACE "\n \n" "\n .\n" TAVORIN_LICENCE_TEXT "${TAVORIN_LICENCE_TEXT}")
file(CONFIGURE OUTPUT ${TAVORIN_PACKAGE_BUILD_DIR}/copyright
     CONTENT "${TAVORIN_COPYRIGHT}${TAVORIN_LICENCE_TEXT}\n" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${TAVORIN_PACKAGING_DIR}/copyright.head.txt ${CMAKE_SOURCE_DIR}/LICENSE)
install(FILES ${TAVORIN_PACKAGE_BUILD_DIR}/copyright ${TAVORIN_PACKAGE_BUILD_DIR}/changelog.Debian.gz
        DESTINATION ${TAVORIN_DOC_INSTALL_DIR})

install(FILES ${TAVORIN_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tavorin)

# The desktop entry, its icons in the hicolor theme and the AppStream
# description, for the window program only.
if(TARGET tavorin)
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.tavorin.Tavorin.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.tavorin.Tavorin.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 48x48 256x256)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${size}/tavorin.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/scalable/tavorin.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# ------------------------------------------------------------- the .deb
set(CPACK_PACKAGE_NAME tavorin)
set(CPACK_PACKAGE_VENDOR "Tavorin developers")
# Whoever builds the package for others names themselves here:
#   cmake -DTAVORIN_PACKAGE_MAINTAINER="Name <address>" ...
set(TAVORIN_PACKAGE_MAINTAINER "Tavorin developers <tavorin@example.org>"
    CACHE STRING "The maintainer the .deb names (Name <address>)")
set(CPACK_PACKAGE_CONTACT "${TAVORIN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "standard Thai astrology: natal and transit charts")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${TAVORIN_PACKAGING_DIR}/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavorin)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Libraries as dpkg-shlibdeps finds them, plus what is opened at run time:
# the ephemeris data files and the Thai faces the font aliases name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libgeonames0 and libsqlite3-0 are opened at run time
# (places/GeonamesLibrary.cpp, store/SqliteLibrary.cpp), so the
# shared-library scan does not see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "swe-standard-data, fonts-thai-tlwg, libgeonames0, libsqlite3-0 (>= 3.33)")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
