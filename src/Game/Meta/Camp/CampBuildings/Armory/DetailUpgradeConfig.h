#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/FloatUpgradeConfig.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"

namespace Game::Meta {

class DetailUpgrade;
class EntityStat;

// One stat of a gun detail, a value per level: the detail's float value (entity key ValueId)
// that changes the weapon's stat (entity key StatId) as a Sum or Multiply member, and how the
// armory reads it out.
class DetailUpgradeConfig : public HeroUpgrades::FloatUpgradeConfig {
public:
    int ValueId = 0;
    int StatId = 0;
    ReactiveStatActionType StatActionType = ReactiveStatActionType::Sum;
    std::string _tip = "Move the cursor over the field to view tip";
    bool Hide = false;
    bool HavePrefix = false;
    std::string Postfix;
    bool IsPercentage = false;
    bool IsNegativeProgression = false;
    std::string Description;

    DetailUpgradeConfig() = default;
    DetailUpgradeConfig(int valueId, int statId, ReactiveStatActionType actionType)
        : ValueId(valueId), StatId(statId), StatActionType(actionType) {}

    std::shared_ptr<EntityStat> CreateStat() const;
    std::shared_ptr<DetailUpgrade> CreateUpgrade();
    std::shared_ptr<HeroUpgrades::Upgrade> InstantiateUpgrade() override;

    static void Register(Engine::TypeBuilder<DetailUpgradeConfig> type) {
        type.Base<HeroUpgrades::FloatUpgradeConfig>();
        type.Field("ValueId", &DetailUpgradeConfig::ValueId)
            .Field("StatId", &DetailUpgradeConfig::StatId)
            .Field("StatActionType", &DetailUpgradeConfig::StatActionType)
            .Field("tip", &DetailUpgradeConfig::_tip)
            .Field("Hide", &DetailUpgradeConfig::Hide)
            .Field("HavePrefix", &DetailUpgradeConfig::HavePrefix)
            .Field("Postfix", &DetailUpgradeConfig::Postfix)
            .Field("IsPercentage", &DetailUpgradeConfig::IsPercentage)
            .Field("IsNegativeProgression", &DetailUpgradeConfig::IsNegativeProgression)
            .Field("Description", &DetailUpgradeConfig::Description);
    }
};

} // namespace Game::Meta
