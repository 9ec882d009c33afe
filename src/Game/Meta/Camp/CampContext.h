#pragma once

#include "Plugins/Corvel/Context/SingletonSceneContext.h"

namespace Game::Meta {

// The camp scene's context; Instance is empty outside the camp.
class CampContext : public Corvel::Contexts::SingletonSceneContext<CampContext> {};

} // namespace Game::Meta
