/*
 * Holds the list of point configurations that the points manager spawns from and searches by id.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/WorldMap/WorldMapPointConfig.h"

namespace Game::Meta {

// The map points that the quest line controls.
class WorldMapPointConfigService : public virtual Engine::Object {
public:
    std::string Id;
    // Order matters, as the manager spawns in this order and an id lookup returns the first match;
    // null entries are skipped.
    std::vector<std::shared_ptr<WorldMapPointConfig>> Configs;

    static void Register(Engine::TypeBuilder<WorldMapPointConfigService> type) {
        type.Field("Id", &WorldMapPointConfigService::Id).Field("Configs", &WorldMapPointConfigService::Configs);
    }
};

} // namespace Game::Meta
