# Compiler options, and the system libraries that the engine stands on.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED
  sdl2 SDL2_image SDL2_mixer libpng zlib egl glesv2 freetype2 harfbuzz libunibreak fontconfig sqlite3)

# Only the engine sees these headers. The libraries' own compile flags would clash with the precompiled header.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE ${EngineLibraries_LINK_LIBRARIES} ${CMAKE_DL_LIBS})
target_include_directories(engine_libraries SYSTEM INTERFACE ${EngineLibraries_INCLUDE_DIRS})

# What the art's tools need of them.
pkg_check_modules(BakeLibraries REQUIRED sdl2 libpng zlib)

# What every source is built with.
add_library(common_options INTERFACE)
target_include_directories(common_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common_options INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(common_options INTERFACE VANTOR_VERSION="${PROJECT_VERSION}")
target_compile_options(common_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  -ffp-contract=off # The opponents' single-precision sums come out the same on every processor.
  -pthread -ffunction-sections -fdata-sections "SHELL:-Xclang -fno-pch-timestamp")
target_link_options(common_options INTERFACE -fuse-ld=lld-19 LINKER:--gc-sections LINKER:--as-needed
  LINKER:-z,now) # No frame stops to look up a library's function.
if(VANTOR_SANITIZERS)
  target_compile_definitions(common_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_compile_options(common_options INTERFACE
    -fsanitize=${VANTOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(common_options INTERFACE -fsanitize=${VANTOR_SANITIZERS})
else()
  # Functions that compile to the same code are kept once: less of the program is mapped. The sanitizers' runtimes
  # cannot be folded safely, and say so at every link.
  target_link_options(common_options INTERFACE LINKER:--icf=safe)
endif()
if(VANTOR_FUZZ_COVERAGE)
  target_compile_options(common_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The heavy third-party headers, compiled once for every tier.
set(VANTOR_PRECOMPILED
  <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
  <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common_options)
target_precompile_headers(precompiled PRIVATE ${VANTOR_PRECOMPILED})
