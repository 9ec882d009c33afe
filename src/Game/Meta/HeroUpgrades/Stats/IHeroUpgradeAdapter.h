#pragma once

#include <memory>

#include "Engine/Core/Object.h"

namespace Game::Gameplay {
class HeroData;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {

// Feeds one upgrade value into a stat of a hero's ability record.
class IHeroUpgradeAdapter : public virtual Engine::Object {
public:
    virtual void Construct(const std::shared_ptr<Gameplay::HeroData>& heroData) = 0;
    virtual void SetValue(float value) = 0;
};

} // namespace Game::Meta::HeroUpgrades
