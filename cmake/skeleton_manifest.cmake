# Writes the skeleton's manifest (app/launcher/skeleton_manifest.h says how it is read): the
# SHA-256 of every file of the skeleton as this version, then the lines of the versions
# before it from the history file, which is dist/skeleton-history (or, to make a later
# version's manifest, an earlier version's manifest).
#   cmake -DSKELETON=<folder> -DVERSION=<version> -DHISTORY=<file> -DOUTPUT=<file> -P skeleton_manifest.cmake
foreach(var SKELETON VERSION HISTORY OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "skeleton_manifest.cmake needs -D${var}=...")
  endif()
endforeach()

set(text "# The play folder's files as each version of uta-garuta installs them.\n")
string(APPEND text "# Made at build time; read by the game when it fills a player's play folder.\n")
string(APPEND text "version\t${VERSION}\n")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SKELETON} ${SKELETON}/*)
list(SORT files)
foreach(f IN LISTS files)
  file(SHA256 ${SKELETON}/${f} sum)
  string(APPEND text "${VERSION}\t${sum}\t${f}\n")
endforeach()

# The older versions' lines; their comments and version line are not carried over.
file(STRINGS ${HISTORY} lines ENCODING UTF-8)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "" OR line MATCHES "^version\t")
    continue()
  endif()
  if(NOT line MATCHES "^([^\t]+)\t[0-9a-f]+\t")
    message(FATAL_ERROR "${HISTORY}: not 'version, checksum, path': ${line}")
  endif()
  if(CMAKE_MATCH_1 VERSION_GREATER_EQUAL VERSION)
    message(FATAL_ERROR "${HISTORY} lists version ${CMAKE_MATCH_1}, not older than ${VERSION}: "
      "it holds only the versions released before this one")
  endif()
  string(APPEND text "${line}\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "${text}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
