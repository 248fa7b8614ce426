# The tiers of the source tree, and the programs built from them.

# Keeps includes pointing down. It reads the list that the vantor_tier calls leave in VANTOR_TIERS.
add_custom_target(check_tiers
  COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/src "-DTIERS=$<TARGET_PROPERTY:check_tiers,VANTOR_TIERS>"
          -P ${CMAKE_CURRENT_LIST_DIR}/CheckTiers.cmake
  COMMENT "Checking that includes point down"
  VERBATIM)

# vantor_tier(NAME FOLDER...): linking NAME brings this tier and every earlier one. Tiers are object libraries, so
# that the linker keeps the templates and scenes that register themselves and that no code names.
function(vantor_tier name)
  list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name}_objects OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name}_objects PRIVATE common_options)
  target_precompile_headers(${name}_objects REUSE_FROM precompiled)

  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} INTERFACE common_options $<LINK_ONLY:engine_libraries> ${VANTOR_LAST_TIER})
  add_dependencies(${name} check_tiers)
  set(VANTOR_LAST_TIER ${name} PARENT_SCOPE)

  list(JOIN ARGN "|" folders)
  set_property(TARGET check_tiers APPEND PROPERTY VANTOR_TIERS ${folders})
endfunction()

# vantor_program(NAME TIER MAIN)
function(vantor_program name tier main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${tier})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  add_dependencies(${name} assets)
endfunction()
