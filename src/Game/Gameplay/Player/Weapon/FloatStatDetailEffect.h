#pragma once

#include "Game/Gameplay/Player/Weapon/BaseReactiveStatDetailEffect.h"

namespace Game::Gameplay {

// Appends the detail's float value to the weapon's float stat (made on the weapon when it has no
// value under the key) and removes it again on Cancel.
class FloatStatDetailEffect final : public BaseReactiveStatDetailEffect {
public:
    using BaseReactiveStatDetailEffect::BaseReactiveStatDetailEffect;

    void Apply(Corvel::Entities::IEntity& weapon, Corvel::Entities::IEntity& detail) override;
    void Cancel(Corvel::Entities::IEntity& weapon, Corvel::Entities::IEntity& detail) override;
};

} // namespace Game::Gameplay
