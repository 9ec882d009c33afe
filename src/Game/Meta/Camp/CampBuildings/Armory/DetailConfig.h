#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeConfig.h"

namespace Game::Meta {

// A gun detail's configuration: its id, the template of its scene entity and its upgradeable
// values (the fields combat reads; the armory adds the rest).
class DetailConfig : public virtual Engine::Object {
public:
    std::string Id;
    std::shared_ptr<Engine::ObjectTemplate> DetailPrefab;
    std::vector<DetailUpgradeConfig> DetailUpgradeConfigs;

    static void Register(Engine::TypeBuilder<DetailConfig> type) {
        type.Field("Id", &DetailConfig::Id)
            .Field("DetailPrefab", &DetailConfig::DetailPrefab)
            .Field("DetailUpgradeConfigs", &DetailConfig::DetailUpgradeConfigs);
    }
};

} // namespace Game::Meta
