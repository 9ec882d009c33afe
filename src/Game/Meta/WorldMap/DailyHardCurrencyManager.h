#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The daily hard-currency reward manager.
class DailyHardCurrencyManager : public virtual Engine::Object {};

} // namespace Game::Meta
