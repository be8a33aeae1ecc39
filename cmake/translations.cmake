# The interface's translations. The game's Japanese texts are the source texts; each
# translations/<language>.ts keeps one language's translation of them. The build runs
# lrelease on it and builds the result into the toolkit; the target update_translations
# runs lupdate over the sources to bring the .ts files up to date with the code (the test
# TranslationsAreComplete fails while one is behind it or holds an unfinished text).

# Qt's Linguist tools: through CMake's Qt6LinguistTools where it is installed, else found
# beside Qt's other tools.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(TARGET Qt6::lrelease AND TARGET Qt6::lupdate)
  set(UTA_LRELEASE $<TARGET_FILE:Qt6::lrelease>)
  set(UTA_LUPDATE $<TARGET_FILE:Qt6::lupdate>)
else()
  set(qt_tool_dirs)
  if(QT6_INSTALL_PREFIX)
    list(APPEND qt_tool_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
         ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS})
  endif()
  find_program(UTA_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_tool_dirs} REQUIRED)
  find_program(UTA_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${qt_tool_dirs} REQUIRED)
endif()

# Where texts are given to Tr, TrNoop or Qt's own translate functions.
set(UTA_TRANSLATED_FOLDERS app game records toolkit)
# lupdate reads Tr and TrNoop (toolkit/translation.h) as Qt's translate and
# QT_TRANSLATE_NOOP; no line numbers, so a .ts changes only when a text does.
set(UTA_LUPDATE_OPTIONS -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop
    -extensions cpp,h -locations none -no-obsolete -source-language ja)

set(UTA_TRANSLATIONS en)
set(translation_sources)
foreach(language IN LISTS UTA_TRANSLATIONS)
  set(ts ${CMAKE_SOURCE_DIR}/translations/${language}.ts)
  set(qm ${CMAKE_BINARY_DIR}/translations/${language}.qm)
  set(embedded ${CMAKE_BINARY_DIR}/translations/${language}_translation.cpp)
  if(language STREQUAL "en")
    set(function EnglishTranslation)
  else()
    message(FATAL_ERROR "No function names the translation ${language}")
  endif()
  add_custom_command(
    OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
    COMMAND ${UTA_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Releasing the ${language} translation")
  add_custom_command(
    OUTPUT ${embedded}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${qm} -DOUTPUT=${embedded} -DFUNCTION=${function}
            -DNAME=translations/${language}.ts -P ${CMAKE_SOURCE_DIR}/cmake/embed_file.cmake
    DEPENDS ${qm} ${CMAKE_SOURCE_DIR}/cmake/embed_file.cmake
    COMMENT "Building the ${language} translation into the program")
  list(APPEND translation_sources ${embedded})
  list(APPEND ts_files ${ts})
endforeach()
target_sources(uta_toolkit PRIVATE ${translation_sources})

list(TRANSFORM UTA_TRANSLATED_FOLDERS PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE folders)
add_custom_target(update_translations
  COMMAND ${UTA_LUPDATE} ${UTA_LUPDATE_OPTIONS} ${folders} -ts ${ts_files}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Bringing the translations up to date with the code"
  VERBATIM)
