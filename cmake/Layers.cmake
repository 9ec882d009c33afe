# The headers nearly every file reads: the JSON library (behind the data registry) alone is about
# 95,000 lines, most of a typical file's parse. Only third-party and standard headers: a project
# header here would rebuild a whole library whenever it changes.
set(GAME_PCH_HEADERS
  <nlohmann/json.hpp> <fmt/format.h>
  <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <type_traits> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# game_precompile(<target> [<header>...])
# Gives a target the precompiled headers above (and the extra ones given). They are included
# before every file, so a file still includes what it uses: a build with GAME_PCH off must compile.
function(game_precompile target)
  if(GAME_PCH)
    target_precompile_headers(${target} PRIVATE ${GAME_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# game_add_layer(<name> DIRS <dir>... [EXCLUDE <dir>...] DEPS <target>... [PRIVATE_DEPS <target>...])
# A layer's sources are every .cpp under its folders, less those under EXCLUDE (a folder that is a
# library of its own); headers are included from src/. DEPS are what its headers expose;
# PRIVATE_DEPS only its .cpp files use. A layer links with no undefined symbols (-z defs), so a
# call into a layer above it fails its own link; not under the sanitizers, whose runtime only the
# executables link.
# Layers are shared libraries: the many test programs then hold only their own code, which keeps
# a build's size and link times small, and every type registration in a layer runs when the layer
# is loaded.
function(game_add_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(sources)
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
    if(NOT GAME_SANITIZE)
      target_link_options(${name} PRIVATE "LINKER:-z,defs")
    endif()
    game_precompile(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# game_link_layers(<target>)
# Keeps every layer loaded by an executable even where it names no symbol of it, so a type's
# one-line registration (a static object in a .cpp that nothing else references) always runs.
function(game_link_layers target)
  target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
endfunction()
