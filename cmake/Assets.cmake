# Bakes and copies the assets to share/vantor, where the programs in bin/ look for them.

set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(VANTOR_BAKED_ASSETS ${PROJECT_BINARY_DIR}/share/vantor)
set(baked_files)

macro(vantor_copy_asset from to)
  add_custom_command(OUTPUT ${VANTOR_BAKED_ASSETS}/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${VANTOR_BAKED_ASSETS}/${to}
    DEPENDS ${from}
    COMMENT "Copying ${to}")
  list(APPEND baked_files ${VANTOR_BAKED_ASSETS}/${to})
endmacro()

file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/*)
list(FILTER plain_assets EXCLUDE REGEX "^art/|\\.md$")
foreach(asset IN LISTS plain_assets)
  vantor_copy_asset(${asset_sources}/${asset} ${asset})
endforeach()

foreach(font Lato-Black.ttf Mplus1-ExtraBold.otf NanumSquareRoundB.ttf)
  find_file(font_${font} ${font} REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/lato opentype/mplus truetype/nanum)
  vantor_copy_asset(${font_${font}} fonts/${font})
endforeach()

# Bakes the pages into blocks with the engine's own mipmaps and encoder, and checks the pictures that promise to cover.
# It is built optimised and without sanitizers in every build, so that baking stays quick.
file(GLOB block_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/engine/render/Block*.cpp)
add_executable(bake-pages ${PROJECT_SOURCE_DIR}/tools/bake_pages.cpp ${block_sources}
  ${PROJECT_SOURCE_DIR}/src/engine/render/Mipmaps.cpp ${PROJECT_SOURCE_DIR}/src/engine/render/PngReader.cpp)
target_include_directories(bake-pages PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(bake-pages SYSTEM PRIVATE ${BakeLibraries_INCLUDE_DIRS})
target_link_libraries(bake-pages PRIVATE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads
  ${BakeLibraries_LINK_LIBRARIES})
target_compile_options(bake-pages PRIVATE -O2 -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(VANTOR_SANITIZERS)
  # The library's own checks are cheap, and catch what the sanitizers would have.
  target_compile_definitions(bake-pages PRIVATE _GLIBCXX_ASSERTIONS)
endif()

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${asset_sources}/art/* ${PROJECT_SOURCE_DIR}/tools/*.py)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
add_custom_command(OUTPUT ${VANTOR_BAKED_ASSETS}/art/atlas.json
  COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/bake_art.py ${asset_sources}/art ${VANTOR_BAKED_ASSETS}/art
  COMMAND bake-pages ${VANTOR_BAKED_ASSETS}/art
  COMMAND ${CMAKE_COMMAND} -E touch ${VANTOR_BAKED_ASSETS}/art/atlas.json
  DEPENDS ${art_sources} bake-pages
  COMMENT "Baking the art")
list(APPEND baked_files ${VANTOR_BAKED_ASSETS}/art/atlas.json)

add_custom_target(assets DEPENDS ${baked_files})
