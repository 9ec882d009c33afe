#pragma once

#include "Game/Gameplay/Player/Weapon/InvertibleWeaponCondition.h"

namespace Game::Gameplay {

// A single-shot charge is on, unless IsNot.
class IsSingleChargingCondition_Asset final : public InvertibleWeaponCondition {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
