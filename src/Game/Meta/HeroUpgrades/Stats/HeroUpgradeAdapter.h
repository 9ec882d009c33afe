#pragma once

#include <memory>
#include <utility>

#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroUpgradeStats.h"
#include "Game/Meta/HeroUpgrades/Stats/IHeroUpgradeAdapter.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Meta::HeroUpgrades {

// Appends its value to the stat that the picker chooses from a hero's ability record of kind T;
// a record of another kind gets nothing. The value stays live: SetValue reaches the stat.
template <class T>
class HeroUpgradeAdapter : public virtual IHeroUpgradeAdapter {
public:
    HeroUpgradeAdapter(std::shared_ptr<HeroUpgradeStats<T>> heroUpgradeStats, float startValue,
                       ReactiveStatActionType statActionType = ReactiveStatActionType::Sum)
        : _heroUpgradeStats(std::move(heroUpgradeStats)),
          _upgradeValue(std::make_shared<Corvel::Elements::ReactiveVariable<float>>(startValue)),
          _statActionType(statActionType) {}

    void Construct(const std::shared_ptr<Gameplay::HeroData>& heroData) override {
        if (!heroData || !_heroUpgradeStats) return;
        auto stats = std::dynamic_pointer_cast<T>(heroData->AbilityStats);
        if (!stats) return;
        if (auto stat = _heroUpgradeStats->GetReactiveStat(*stats)) stat->Append(_upgradeValue, _statActionType);
    }

    void SetValue(float value) override { _upgradeValue->SetValue(value); }

    float Value() const { return _upgradeValue->Value(); }

private:
    std::shared_ptr<HeroUpgradeStats<T>> _heroUpgradeStats;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _upgradeValue;
    ReactiveStatActionType _statActionType;
};

} // namespace Game::Meta::HeroUpgrades
