#pragma once

// GAME_DEBUG_CONSOLE (0 or 1) is the CMake option of the same name. The build sets it only for
// the files of the debug folders and their tests, so that switching it rebuilds only them; a
// file elsewhere that tested it would silently read 0.
#ifndef GAME_DEBUG_CONSOLE
#error "GAME_DEBUG_CONSOLE is set only for the files of the debug folders (see CMakeLists.txt)"
#endif
