#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// Upgrades a gun detail with materials from the camp storage.
class UpgradeDetailController : public virtual Engine::Object {};

} // namespace Game::Meta
