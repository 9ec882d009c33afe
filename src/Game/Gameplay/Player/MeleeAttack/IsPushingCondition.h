#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The body is being pushed, or with "isInverted" is not.
class IsPushingCondition : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
    void SetInverted(bool isInverted) noexcept { _isInverted = isInverted; }

    static void Register(Engine::TypeBuilder<IsPushingCondition> type);

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay
