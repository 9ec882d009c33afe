#pragma once

#include "Plugins/Corvel/Context/SingletonSceneContext.h"

// The gameplay scene's context; its Instance is where gameplay systems, views and behaviours find
// their services.
class GameContext : public Corvel::Contexts::SingletonSceneContext<GameContext> {};
