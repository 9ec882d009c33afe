# Every library comes from a Debian package; scripts/deps.sh installs them.
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
# Save files are AES-encrypted with libcrypto.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
# Debian builds cpp-httplib as a library; its pkg-config file carries the defines the
# library was compiled with, which every file that includes httplib.h must share.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Bullet's own CMake file gives relative paths; its pkg-config file is usable as a target.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# Recast and Detour ship no CMake or pkg-config file: found by header and library.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
# The presentation layer: SDL2 for the window, events, gamepads and the audio device; libepoxy
# loads OpenGL; Dear ImGui (a static library with its SDL2 and OpenGL 3 back ends) draws the debug
# windows; stb reads PNG images, writes screenshots and bakes font glyphs; DejaVu Sans covers the
# game's Latin and Cyrillic texts.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_file(GAME_FONT_FILE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
