#pragma once

#include "Game/Gameplay/Player/Weapon/InvertibleWeaponCondition.h"

namespace Game::Gameplay {

// The magazine holds a cartridge, unless IsNot.
class IsHasPatronsCondition_Asset final : public InvertibleWeaponCondition {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
