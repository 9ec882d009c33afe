#pragma once

#include "Game/Gameplay/Player/Weapon/InvertibleWeaponCondition.h"

namespace Game::Gameplay {

// The weapon is reloading, unless IsNot.
class ReloadingCondition_Asset final : public InvertibleWeaponCondition {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
