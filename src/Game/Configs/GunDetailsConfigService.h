/*
 * Looks up a gun detail's configuration by string id in a dictionary that is filled from outside,
 * through the public and registered field. A miss is an ordinary result, told by the return value.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailConfig.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta {

// Every gun detail's configuration by detail id.
class GunDetailsConfigService : public virtual Engine::Object {
public:
    using ConfigsDictionary = Utils::SerializedDictionary<std::string, std::shared_ptr<DetailConfig>>;

    ConfigsDictionary DetailsConfigs;

    // On a miss detailConfig keeps what it held before, so read it only after true. Only the key
    // is tested: an entry stored with a null pointer still gives true.
    bool TryGetConfig(const std::string& detailId, std::shared_ptr<DetailConfig>& detailConfig) const {
        auto found = DetailsConfigs.find(detailId);
        if (found == DetailsConfigs.end()) return false;
        detailConfig = found->second;
        return true;
    }

    static void Register(Engine::TypeBuilder<GunDetailsConfigService> type) {
        type.Field("DetailsConfigs", &GunDetailsConfigService::DetailsConfigs);
    }
};

} // namespace Game::Meta
