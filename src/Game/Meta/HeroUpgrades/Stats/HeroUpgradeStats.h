#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"

namespace Game::Meta::HeroUpgrades {

// Picks the stat of an ability record of kind T that an adapter feeds.
template <class T>
class HeroUpgradeStats : public virtual Engine::Object {
public:
    virtual std::shared_ptr<ReactiveFloatStat> GetReactiveStat(T& stats) const = 0;
};

} // namespace Game::Meta::HeroUpgrades
