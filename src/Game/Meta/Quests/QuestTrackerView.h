#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The quest tracker panel of the HUD.
class QuestTrackerView : public virtual Engine::Object {};

} // namespace Game::Meta
