#pragma once

#include <memory>
#include <string>

#include "Game/Meta/HeroUpgrades/Core/Content/Common/HeroUpgradeConfig.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/FloatValueUpgrade.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {
class HeroData;
}

namespace Game::Meta::HeroUpgrades {

class HeroStat;

// A stat upgrade bound to one hero's record: its current value is a member of the hero stat it
// raises, so the stat follows every level change.
class HeroUpgrade : public FloatValueUpgrade {
public:
    explicit HeroUpgrade(std::shared_ptr<HeroUpgradeConfig> config);

    // Joins the record's stat of this upgrade's id and takes the level-1 value. False (GetStat
    // has logged why) when the record has no such stat.
    bool Construct(Gameplay::HeroData& heroData);

    HeroUpgradeId GetHeroUpgradeId() const { return _config->GetHeroUpgradeId(); }
    const std::string& GetHeroUpgradeLocalizationKey() const { return _config->HeroUpgradeLocalizationKey(); }
    float GetHeroUpgradeValueByLevel(int heroLevel) const { return _config->GetValue(heroLevel); }
    float UpgradeValue() const { return _upgradeValue->Value(); }
    const std::shared_ptr<HeroStat>& Stat() const { return _stat; }

protected:
    void OnUpgrade(int newLevel) override;

    std::shared_ptr<HeroUpgradeConfig> _config;

private:
    std::shared_ptr<HeroStat> _stat;
    std::shared_ptr<Corvel::Elements::ReactiveFloat> _upgradeValue = std::make_shared<Corvel::Elements::ReactiveFloat>();
};

// Hit-point upgrade kinds that keep their own value instead of feeding a stat. Nothing in the
// game creates them: the lists always hold plain HeroUpgrades.
class HeroHitPointsMultipleUpgrade : public HeroUpgrade {
public:
    explicit HeroHitPointsMultipleUpgrade(std::shared_ptr<HeroHitPointsMultipleUpgradeConfig> config);
    float HitPointsUpgrade() const { return _hitPointsUpgrade->Value(); }

protected:
    void OnUpgrade(int newLevel) override { _hitPointsUpgrade->SetValue(_config->GetValue(newLevel)); }

private:
    std::shared_ptr<HeroHitPointsMultipleUpgradeConfig> _config;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _hitPointsUpgrade;
};

class HeroHitPointsStatCostUpgrade : public HeroUpgrade {
public:
    explicit HeroHitPointsStatCostUpgrade(std::shared_ptr<HeroHitPointsStatCostUpgradeConfig> config);
    float HitPointsUpgrade() const { return _hitPointsUpgrade->Value(); }

protected:
    void OnUpgrade(int newLevel) override { _hitPointsUpgrade->SetValue(_config->GetValue(newLevel)); }

private:
    std::shared_ptr<HeroHitPointsStatCostUpgradeConfig> _config;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _hitPointsUpgrade;
};

} // namespace Game::Meta::HeroUpgrades
