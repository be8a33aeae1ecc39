# Installing the game under a prefix, and its Debian package.
#   bin/uta-garuta                         the game; installed, it runs in the player's
#                                          play folder, filled from the skeleton below
#   lib/uta-garuta/uta-garuta-audio.so     the audio back end the game loads at run time,
#                                          found as ../lib/uta-garuta from the game's folder
#   share/uta-garuta/skeleton/             the run-time folders made from data/
#   share/applications/, share/metainfo/   the menu entry and the software-centre entry
#   share/icons/hicolor/<n>x<n>/apps/      the icon, drawn by toolkit/icon/make_icon at each size

set(UTA_VERSION 1.0.0)
set(UTA_RELEASE_DATE 2026-12-22)
set(UTA_APP_ID org.utagaruta.UtaGaruta)
set(UTA_ICON_SIZES 16 24 32 48 64 128 256 512)
target_compile_definitions(uta-garuta PRIVATE UTA_VERSION="${UTA_VERSION}")

# The icon generator is a build tool: it is not sanitized, whatever the game is built with.
add_executable(make_icon ${CMAKE_SOURCE_DIR}/toolkit/icon/make_icon.cpp)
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

set(UTA_DESKTOP_FILE ${CMAKE_BINARY_DIR}/dist/${UTA_APP_ID}.desktop)
set(UTA_METAINFO_FILE ${CMAKE_BINARY_DIR}/dist/${UTA_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/uta-garuta.desktop.in ${UTA_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/uta-garuta.metainfo.xml.in ${UTA_METAINFO_FILE} @ONLY)

# bin/ and share/ stay side by side: the game finds its skeleton as ../share from bin/.
install(TARGETS uta-garuta RUNTIME DESTINATION bin)
install(TARGETS uta_audio LIBRARY DESTINATION lib/uta-garuta)
install(DIRECTORY ${CMAKE_BINARY_DIR}/skeleton/ DESTINATION share/uta-garuta/skeleton)
install(FILES ${UTA_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${UTA_METAINFO_FILE} DESTINATION share/metainfo)
foreach(size IN LISTS UTA_ICON_SIZES)
  install(FILES ${icon_dir}/${size}x${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${UTA_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME uta-garuta)
set(CPACK_PACKAGE_VERSION ${UTA_VERSION})
set(CPACK_PACKAGE_CONTACT "Uta-garuta developers <uta-garuta@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hyakunin Isshu card game (uta-garuta)")
set(CPACK_PACKAGE_DESCRIPTION "The reader reads one of the Hundred Poems; take its card \
from the forty on the board before the computer or a second player on the same keyboard does.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the program and its audio module link (Qt widgets and gui, SDL2,
# SDL2_mixer, FluidSynth, the C++ runtime) come with their versions from dpkg-shlibdeps. Listed here is what it may need beyond what it links
# today: Qt's printing, the platform plugins that show the window, the sound library, the
# soundfont for the tune and the fonts the verses are written in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6printsupport6, qt6-qpa-plugins, libsdl2-mixer-2.0-0, timgm6mb-soundfont, fonts-ipafont, fonts-kouzan-mouhitsu, fonts-aoyagi-soseki, fonts-klee")
set(CPACK_STRIP_FILES ON)
include(CPack)
