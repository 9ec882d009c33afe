#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// One health threshold of the shot push: used once, by the first shot that leaves the health
// fraction at or below it. Data: "HealthPercent", "IsUsed".
struct DamagePushInfo {
    float HealthPercent = 0.0f;
    bool IsUsed = false;

    static void Register(Engine::TypeBuilder<DamagePushInfo> type) {
        type.Field("HealthPercent", &DamagePushInfo::HealthPercent).Field("IsUsed", &DamagePushInfo::IsUsed);
    }
};

} // namespace Game::Gameplay
