/*
 * Returns the GAME_VERSION macro as text; compiling stops without it.
 */
#include "Game/App/GameVersion.h"

#ifndef GAME_VERSION
#error "The build declares the game's version as GAME_VERSION."
#endif

namespace App {

std::string GameVersion::GetVersion() { return GAME_VERSION; }

} // namespace App
