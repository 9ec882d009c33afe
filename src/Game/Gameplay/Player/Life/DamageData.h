#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Life/DamageSource.h"
#include "Game/Gameplay/Player/Life/DamageType.h"

namespace Game::Gameplay {

// The record of one hit's damage; one object per hit. It travels by reference through the
// take-damage events, so every listener sees the same object, and resistances write the reduced
// amount back into Damage. A record nobody else holds any more may be reused for the next hit.
class DamageData : public virtual Engine::Object {
public:
    DamageData() = default;
    DamageData(float damage, DamageSource source, DamageType type) : Damage(damage), Source(source), Type(type) {}

    // The record for a new hit: `spare` itself when no one else holds it (the last hit is over),
    // else a new object that becomes the spare; so a steady run of hits allocates nothing.
    static std::shared_ptr<DamageData> Next(std::shared_ptr<DamageData>& spare, float damage, DamageSource source,
                                            DamageType type) {
        if (spare && spare.use_count() == 1) *spare = DamageData(damage, source, type);
        else spare = std::make_shared<DamageData>(damage, source, type);
        return spare;
    }

    float Damage = 0.0f;
    DamageSource Source = DamageSource::None;
    DamageType Type = DamageType::Default;
};

} // namespace Game::Gameplay
