# How everything is compiled and linked, and where the results go.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-g1 -D_GLIBCXX_ASSERTIONS")

# The build tree is laid out like an installation, so a program finds its content at ../share/zandorell in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(ZANDORELL_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/zandorell)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# The board's formulas must round the same way on every processor.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports these inside its own standard library when it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized
                      "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()

set(ZANDORELL_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(ZANDORELL_SANITIZE)
  add_compile_options(-fsanitize=${ZANDORELL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZANDORELL_SANITIZE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot compile a coroutine with this check.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()
if(ZANDORELL_SANITIZE MATCHES fuzzer)
  # Tracing every comparison would take most of a frame's time. The dictionaries make up for it.
  add_compile_options(-fno-sanitize-coverage=trace-cmp,indirect-calls,stack-depth)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The sloppiness lets ccache work with precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every .cpp file in the given folders and below them.
function(zandorell_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file of `target` needs, and any more that are given.
function(zandorell_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp> ${ARGN})
endfunction()

# Compiles the sources as `name`_objects. Whatever links `name` gets every one of those objects, used or not.
function(zandorell_layer name)
  add_library(${name}_objects OBJECT ${ARGN})
  zandorell_precompile(${name}_objects)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_objects)
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
endfunction()
