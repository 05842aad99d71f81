# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game as a desktop program (menu entry, icons, AppStream data, manual page) and packs it as a .deb.
#
# A plain install (`cmake --install build --prefix DIR`) puts the program into DIR/bin with the licence beside
# the credits. The .deb (`cpack -G DEB` in any build tree) takes the same files but the program goes to /usr/games,
# and Debian's own copyright and changelog replace the licence text: those differences live in install
# components that only CPack asks for.
include(GNUInstallDirs)
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui)
find_program(GZIP_PROGRAM gzip REQUIRED)

set(KACHLIKOVNA_APP_ID cz.kachlikovna.kachlikovna)
set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_build})

# The icon at every size a desktop asks for, and as an SVG of square pixels, all drawn from the 32 × 32 pixel
# art. They live in assets/ beside it, where the program takes them too; after a change to the art,
# `cmake --build BUILD --target icons` draws them again.
set(icon_art ${PROJECT_SOURCE_DIR}/assets/icon-32.png)
set(icon_sizes ${KACHLIKOVNA_ICON_SIZES})
set(drawn_icon_sizes ${icon_sizes})
list(REMOVE_ITEM drawn_icon_sizes 32)
list(JOIN drawn_icon_sizes ", " drawn_icon_list)
add_executable(kachlikovna_scale_icon EXCLUDE_FROM_ALL ${packaging_source}/ScaleIcon.cpp)
target_link_libraries(kachlikovna_scale_icon PRIVATE Qt6::Gui)
add_custom_target(icons
  COMMAND kachlikovna_scale_icon ${icon_art} ${PROJECT_SOURCE_DIR}/assets ${drawn_icon_sizes}
  COMMENT "Drawing the icon at ${drawn_icon_list} px and as SVG into assets/"
  VERBATIM)
foreach(size ${icon_sizes})
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon-${size}.png RENAME ${KACHLIKOVNA_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT data)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg RENAME ${KACHLIKOVNA_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT data)

include(${packaging_source}/PackageBuilder.cmake)
name_package_builder(KACHLIKOVNA_PACKAGE_BUILDER)
configure_file(${packaging_source}/debian/changelog.in ${packaging_build}/changelog @ONLY)

# Debian wants documentation compressed reproducibly: best compression, no name or time stamp inside.
function(add_gzipped_file source target)
  add_custom_command(OUTPUT ${target}
    COMMAND ${GZIP_PROGRAM} -9n -c ${source} > ${target}
    DEPENDS ${source}
    VERBATIM)
endfunction()
add_gzipped_file(${packaging_source}/kachlikovna.6 ${packaging_build}/kachlikovna.6.gz)
add_gzipped_file(${packaging_build}/changelog ${packaging_build}/changelog.Debian.gz)

add_custom_target(kachlikovna_install_files ALL
  DEPENDS ${packaging_build}/kachlikovna.6.gz ${packaging_build}/changelog.Debian.gz)

# Both installs: the menu entry, AppStream data, manual page and the pictures' credits.
install(FILES ${packaging_source}/${KACHLIKOVNA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT data)
install(FILES ${packaging_source}/${KACHLIKOVNA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT data)
install(FILES ${packaging_build}/kachlikovna.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT data)
install(FILES ${PROJECT_SOURCE_DIR}/assets/CREDITS.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT data)

# Plain install only: the program under the prefix's bindir, and the licence text.
install(TARGETS kachlikovna RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT license)

# The .deb only: games belong in /usr/games, and the licence is named by Debian's machine-readable copyright
# file (which points to /usr/share/common-licenses) instead of being shipped again.
install(TARGETS kachlikovna RUNTIME DESTINATION games COMPONENT deb_program EXCLUDE_FROM_ALL)
install(FILES ${packaging_source}/debian/copyright ${packaging_build}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT deb_files EXCLUDE_FROM_ALL)
install(FILES ${packaging_source}/debian/lintian-overrides RENAME kachlikovna
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT deb_files EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kachlikovna)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KACHLIKOVNA_PACKAGE_BUILDER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "uncover a picture hidden under numbered tiles")
set(CPACK_PACKAGE_DESCRIPTION [=[
Kachlíkovna is a small single-player puzzle game with a Czech interface.
A picture lies under a grid of 36 numbered tiles, and only one tile can be
clicked at a time: each click lowers its number, and a tile showing 1
disappears and uncovers its square of the picture. Meanwhile the numbers
grow and the clickable tile moves on, faster on later pictures.

Six pictures, four difficulties, a pause, and a choice of background colour
and tile font.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# One package from the listed components: the files both installs share and the .deb's own. A new install rule
# reaches the package only under one of these components.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL data deb_program deb_files)

# The package's version must be the newest entry of packaging/debian/changelog (the .deb test compares them).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries come from dpkg-shlibdeps; what the program only finds at run time is named here: the faces its
# fonts fall back to; Qt's Czech texts for the standard dialogs, and its Wayland plugin, with which the game
# runs on a Wayland desktop that has no X server.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
