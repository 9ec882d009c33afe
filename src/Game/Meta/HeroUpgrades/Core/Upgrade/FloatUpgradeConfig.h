#pragma once

#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/FloatUpgradeTable.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/ManualFloatUpgradeTable.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/ValueUpgradeConfig.h"

namespace Game::Meta::HeroUpgrades {

// A value per level from a hand-filled or an evaluated table, the level clamped to 1..MaxLevel.
class FloatUpgradeConfig : public ValueUpgradeConfig {
public:
    bool UseManual = false;

    float GetValue(int level) const override;

    // The editor's validation: always rebuilds the evaluated table, whichever table is used.
    virtual void OnValidate();

    ManualFloatUpgradeTable& ManualTable() { return _manualFloatUpgradeTable; }
    FloatUpgradeTable& Table() { return _floatUpgradeTable; }

    static void Register(Engine::TypeBuilder<FloatUpgradeConfig> type);

private:
    ManualFloatUpgradeTable _manualFloatUpgradeTable;
    FloatUpgradeTable _floatUpgradeTable;
};

} // namespace Game::Meta::HeroUpgrades
