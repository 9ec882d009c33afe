#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The camp HUD view.
class CampHudView : public virtual Engine::Object {};

} // namespace Game::Meta
