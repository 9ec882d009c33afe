#pragma once

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Life/DamageSource.h"
#include "Game/Gameplay/Player/Life/DamageType.h"

namespace Game::Gameplay {

// The record of one hit's damage; one object per hit. It travels by reference through the
// take-damage events, so every listener sees the same object, and resistances write the reduced
// amount back into Damage.
class DamageData : public virtual Engine::Object {
public:
    DamageData() = default;
    DamageData(float damage, DamageSource source, DamageType type) : Damage(damage), Source(source), Type(type) {}

    float Damage = 0.0f;
    DamageSource Source = DamageSource::None;
    DamageType Type = DamageType::Default;
};

} // namespace Game::Gameplay
