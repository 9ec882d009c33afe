#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// How often in a row an attack pattern may run: MaxCount -1 without limit, 0 never (the default);
// Count is how often it has just run in a row. Data: "MaxCount".
struct PatternCondition {
    int MaxCount = 0;
    int Count = 0;

    bool MayRun() const noexcept { return MaxCount == -1 || Count < MaxCount; }

    static void Register(Engine::TypeBuilder<PatternCondition> type) { type.Field("MaxCount", &PatternCondition::MaxCount); }
};

} // namespace Game::Gameplay
