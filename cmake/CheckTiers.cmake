# Fails when a source includes a header of a higher tier, or reaches a platform library around the engine.
# SOURCES is the source folder; TIERS lists the tiers, lowest first, each as its folders joined by "|".

set(forbidden_tiers ${TIERS})
foreach(tier IN LISTS TIERS)
  list(POP_FRONT forbidden_tiers)
  list(JOIN forbidden_tiers "|" higher)
  set(forbidden "\"(${higher})/")
  if(NOT tier STREQUAL "engine")
    string(APPEND forbidden "|<(SDL|GLES|EGL|sqlite3|ft2build|hb\\.h|fontconfig|curl/)")
  endif()

  string(REPLACE "|" ";" folders "${tier}")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files ${SOURCES}/${folder}/*.h ${SOURCES}/${folder}/*.cpp)
    foreach(file IN LISTS files)
      file(STRINGS ${file} offending REGEX "^#include (${forbidden})")
      if(offending)
        message(SEND_ERROR "${file} reaches above its tier: ${offending}")
      endif()
    endforeach()
  endforeach()
endforeach()
