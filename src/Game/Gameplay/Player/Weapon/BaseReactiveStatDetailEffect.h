#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/IDetailEffect.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"

namespace Game::Gameplay {

// A detail effect that adds one of the detail's values (key ValueId) to a stat of the weapon
// (key StatId) as a Sum or a Multiply member.
class BaseReactiveStatDetailEffect : public virtual IDetailEffect {
public:
    BaseReactiveStatDetailEffect() = default;
    BaseReactiveStatDetailEffect(int valueId, int statId, ReactiveStatActionType statActionType)
        : ValueId(valueId), StatId(statId), StatActionType(statActionType) {}

    static void Register(Engine::TypeBuilder<BaseReactiveStatDetailEffect> type) {
        type.Field("ValueId", &BaseReactiveStatDetailEffect::ValueId)
            .Field("StatId", &BaseReactiveStatDetailEffect::StatId)
            .Field("StatActionType", &BaseReactiveStatDetailEffect::StatActionType);
    }

    int ValueId = 0;
    int StatId = 0;
    ReactiveStatActionType StatActionType = ReactiveStatActionType::Sum;
};

} // namespace Game::Gameplay
