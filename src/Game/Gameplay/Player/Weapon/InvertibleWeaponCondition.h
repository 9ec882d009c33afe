#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The base of the weapon conditions that IsNot inverts; each binds to the entity it is created
// for and reads its values at every call.
class InvertibleWeaponCondition : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    bool IsNot = false;

    static void Register(Engine::TypeBuilder<InvertibleWeaponCondition> type) {
        type.Field("IsNot", &InvertibleWeaponCondition::IsNot);
    }
};

} // namespace Game::Gameplay
