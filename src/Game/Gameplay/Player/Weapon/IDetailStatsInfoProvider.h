#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Reads out gun-detail stats.
class IDetailStatsInfoProvider : public virtual Engine::Object {};

} // namespace Game::Gameplay
