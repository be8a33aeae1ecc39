# Installing the game under a prefix, and its Debian package.
#   games/uta-garuta                       the game; installed, it runs in the player's
#                                          play folder, filled from the skeleton below
#   lib/games/uta-garuta/uta-garuta-audio.so
#                                          the audio back end the game loads at run time,
#                                          found as ../lib/games/uta-garuta from games/; a
#                                          game's private library, so not under lib/ itself,
#                                          where the package would have to run ldconfig
#   share/uta-garuta/skeleton/             the run-time folders made from data/
#   share/uta-garuta/skeleton.manifest     their files' checksums, in this version and the
#                                          released ones before it
#   share/applications/, share/metainfo/   the menu entry and the software-centre entry
#   share/icons/hicolor/<n>x<n>/apps/      the icon, drawn by toolkit/icon/make_icon at each size
#   share/man/man6/, share/doc/uta-garuta/ the manual page and the copyright file (the
#                                          package adds its changelog and lintian override)

# The one version of the game: --version, the metainfo, the manual page and the package
# all take it from project(); the README and the changelog are checked against it.
set(UTA_VERSION ${PROJECT_VERSION})
set(UTA_DEBIAN_REVISION 1)
set(UTA_APP_ID org.utagaruta.utagaruta)
set(UTA_ICON_SIZES 16 24 32 48 64 128 256 512)
target_compile_definitions(uta-garuta PRIVATE UTA_VERSION="${UTA_VERSION}")
# The running game names its menu entry, so that a task bar shows the entry's icon and name.
target_compile_definitions(uta_toolkit PRIVATE UTA_APP_ID="${UTA_APP_ID}")

# The icon generator is a build tool: it is not sanitized, whatever the game is built with.
add_executable(make_icon ${CMAKE_SOURCE_DIR}/toolkit/icon/make_icon.cpp
  ${CMAKE_SOURCE_DIR}/toolkit/app_icon.cpp)
target_include_directories(make_icon PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(make_icon PRIVATE Qt6::Gui)
set_target_properties(make_icon PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra;-Werror" LINK_OPTIONS "")
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS UTA_ICON_SIZES)
  list(APPEND icon_files ${icon_dir}/${size}x${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  COMMAND make_icon ${icon_dir} ${UTA_ICON_SIZES}
  DEPENDS make_icon
  COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS ${icon_files})

# The changelog's latest entry is the version being built; its entries are the metainfo's
# releases, each with its notes, and the latest one's date is the release date.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/dist/changelog.Debian ${CMAKE_SOURCE_DIR}/dist/skeleton-history)
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/changelog.Debian changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^uta-garuta \\(${UTA_VERSION}-${UTA_DEBIAN_REVISION}\\) ")
  message(FATAL_ERROR "dist/changelog.Debian starts with '${changelog_head}', not version "
    "${UTA_VERSION}-${UTA_DEBIAN_REVISION}: add an entry for it")
endif()
include(${CMAKE_SOURCE_DIR}/cmake/changelog_releases.cmake)
uta_changelog_releases(${CMAKE_SOURCE_DIR}/dist/changelog.Debian UTA_RELEASES_XML UTA_RELEASE_DATE)

# The software centre's screenshots, made by tools/screenshots and kept in dist/screenshots;
# the metainfo names them where the project publishes them, with their sizes.
set(UTA_SCREENSHOT_URL "https://utagaruta.org/screenshots/${UTA_VERSION}/" CACHE STRING
  "Where the screenshots of dist/screenshots are published, ending in /")
foreach(shot board results instructions)
  set(png ${CMAKE_SOURCE_DIR}/dist/screenshots/${shot}.png)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${png})
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR UTA_SHOT_${shot}_WIDTH "0x${width}" OUTPUT_FORMAT DECIMAL)
  math(EXPR UTA_SHOT_${shot}_HEIGHT "0x${height}" OUTPUT_FORMAT DECIMAL)
endforeach()

# The menu entry starts the game by its installed path, as /usr/games is not on every
# desktop session's PATH; the copy in the build folder names the configured prefix.
set(UTA_DESKTOP_FILE ${CMAKE_BINARY_DIR}/dist/${UTA_APP_ID}.desktop)
set(UTA_METAINFO_FILE ${CMAKE_BINARY_DIR}/dist/${UTA_APP_ID}.metainfo.xml)
set(UTA_EXEC ${CMAKE_INSTALL_PREFIX}/games/uta-garuta)
configure_file(${CMAKE_SOURCE_DIR}/dist/uta-garuta.desktop.in ${UTA_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/uta-garuta.metainfo.xml.in ${UTA_METAINFO_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/uta-garuta.6.in ${CMAKE_BINARY_DIR}/dist/uta-garuta.6 @ONLY)

# Manual page and changelog compressed as Debian ships them: best compression, no name or
# time stamp, so the same sources give the same package.
set(compressed)
foreach(plain "${CMAKE_BINARY_DIR}/dist/uta-garuta.6" "${CMAKE_SOURCE_DIR}/dist/changelog.Debian")
  get_filename_component(name ${plain} NAME)
  set(out ${CMAKE_BINARY_DIR}/dist/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND sh -c "gzip -9nc \"$0\" >\"$1\"" ${plain} ${out}
    DEPENDS ${plain} VERBATIM)
  list(APPEND compressed ${out})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

# The skeleton's manifest: each file's checksum in this version and in the released ones
# before it (dist/skeleton-history), so that the installed game refreshes a player's
# unchanged copy of an older file and keeps one the player changed.
set(UTA_SKELETON_MANIFEST ${CMAKE_BINARY_DIR}/skeleton.manifest)
add_custom_command(
  OUTPUT ${UTA_SKELETON_MANIFEST}
  COMMAND ${CMAKE_COMMAND} -DSKELETON=${CMAKE_BINARY_DIR}/skeleton -DVERSION=${UTA_VERSION}
    -DHISTORY=${CMAKE_SOURCE_DIR}/dist/skeleton-history -DOUTPUT=${UTA_SKELETON_MANIFEST}
    -P ${CMAKE_SOURCE_DIR}/cmake/skeleton_manifest.cmake
  DEPENDS ${CMAKE_BINARY_DIR}/skeleton.made ${CMAKE_SOURCE_DIR}/dist/skeleton-history
    ${CMAKE_SOURCE_DIR}/cmake/skeleton_manifest.cmake skeleton
  COMMENT "Listing the skeleton's files and their checksums")
add_custom_target(skeleton_manifest ALL DEPENDS ${UTA_SKELETON_MANIFEST})

# games/, lib/ and share/ stay side by side: the game finds its skeleton as ../share and
# its modules as ../lib/games/uta-garuta from games/.
install(TARGETS uta-garuta RUNTIME DESTINATION games)
install(TARGETS uta_audio LIBRARY DESTINATION lib/games/uta-garuta)
install(DIRECTORY ${CMAKE_BINARY_DIR}/skeleton/ DESTINATION share/uta-garuta/skeleton)
install(FILES ${UTA_SKELETON_MANIFEST} DESTINATION share/uta-garuta)
# The entry for each destination is made in a folder of its own, and gone once installed,
# so that installs side by side (the tests') never write one file at once.
install(CODE "
  set(UTA_APP_ID ${UTA_APP_ID})
  set(UTA_EXEC \"\${CMAKE_INSTALL_PREFIX}/games/uta-garuta\")
  string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(made \"${CMAKE_BINARY_DIR}/dist/installed/\${destination}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/dist/uta-garuta.desktop.in\"
    \"\${made}/${UTA_APP_ID}.desktop\" @ONLY)
  file(INSTALL \"\${made}/${UTA_APP_ID}.desktop\"
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
  file(REMOVE_RECURSE \"\${made}\")")
install(FILES ${UTA_METAINFO_FILE} DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/dist/uta-garuta.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright DESTINATION share/doc/uta-garuta)
# Only the Debian package carries its changelog and its lintian overrides.
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz DESTINATION share/doc/uta-garuta
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/dist/lintian-overrides DESTINATION share/lintian/overrides
  RENAME uta-garuta COMPONENT debian EXCLUDE_FROM_ALL)
foreach(size IN LISTS UTA_ICON_SIZES)
  install(FILES ${icon_dir}/${size}x${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${UTA_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME uta-garuta)
set(CPACK_PACKAGE_VERSION ${UTA_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${UTA_DEBIAN_REVISION})
# The project's own address, under the domain its application id names.
set(CPACK_PACKAGE_CONTACT "Uta-garuta developers <maintainers@utagaruta.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hyakunin Isshu card game (uta-garuta)")
set(CPACK_PACKAGE_DESCRIPTION "\
Forty of the Hundred Poems (Hyakunin Isshu) are dealt as cards on the board.
The reader reads one poem after another; take the card of the poem being read
before the computer, or a second player on the same keyboard, does. An early
take scores more, a wrong touch costs a card and is written into a log for
study, and a ranking keeps the best results.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the program and its audio module link (Qt, SDL2, SDL2_mixer,
# FluidSynth, espeak-ng, the C++ runtime) come with their versions from dpkg-shlibdeps.
# Listed here is only what no binary links: the platform plugins that show the window, the
# soundfont for the tune and IPA Mincho and Gothic, the faces the game falls back to; a
# library named in both lists would be listed twice. The brush faces and Klee One (over 110 MB installed)
# are recommended: without them their text is drawn in IPA Mincho.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, timgm6mb-soundfont, fonts-ipafont")
# The default voice's Japanese data: without it reading aloud is unavailable, said once.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-kouzan-mouhitsu, fonts-aoyagi-soseki, fonts-klee, espeak-ng-data")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};uta_garuta;ALL;/" "${CMAKE_BINARY_DIR};uta_garuta;debian;/")
include(CPack)
