#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"

namespace Game::Meta {

// One healing place of the infirmary, usable from ConditionLevel on.
class HeroSlot : public virtual Engine::Object {
public:
    using HeroDataPtr = std::shared_ptr<Gameplay::HeroData>;

    bool IsAvailable() const noexcept { return _isAvailable; }
    int ConditionLevel = 1;
    bool IsFree = true;
    HeroDataPtr HeroData;

    float HealPerSecond() const noexcept { return _healPerSecond; }
    // Missing hit points over the heal rate; a hero without a max-health stat misses 1.
    float RemainingTime() const;

    // Takes the hero only when the slot is available.
    void SetHero(const HeroDataPtr& heroData);
    void RemoveHero();
    void HealByTime(float seconds);
    void SetHealPerSecond(float value) noexcept { _healPerSecond = value; }
    void CheckAvailable(int level) noexcept { _isAvailable = level >= ConditionLevel; }
    void SetAvailable(bool value) noexcept { _isAvailable = value; }

private:
    bool _isAvailable = false;
    float _healPerSecond = 1.0f;
};

using HeroSlotPtr = std::shared_ptr<HeroSlot>;

} // namespace Game::Meta
