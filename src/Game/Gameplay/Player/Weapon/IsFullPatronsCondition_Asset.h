#pragma once

#include "Game/Gameplay/Player/Weapon/InvertibleWeaponCondition.h"

namespace Game::Gameplay {

// The magazine is full (count >= capacity), unless IsNot.
class IsFullPatronsCondition_Asset final : public InvertibleWeaponCondition {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
