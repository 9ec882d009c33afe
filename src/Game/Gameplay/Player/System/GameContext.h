#pragma once

#include "Plugins/Corvel/Context/SingletonSceneContext.h"

namespace Game::Core::Player {

// The gameplay scene's context; its Instance is where gameplay systems, views and behaviours find
// their services (its own values first, then the app context's).
class GameContext : public Corvel::Contexts::SingletonSceneContext<GameContext> {};

} // namespace Game::Core::Player
