#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Armory/DetailConfig.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// Makes gun-detail entities from their configuration.
class GunDetailUseCases {
public:
    GunDetailUseCases() = delete;

    // A new detail (a plain instantiation of the template) with the configured id, no effects but
    // one float-stat effect per upgrade entry, each over a new value 0 of its own (kept when the
    // template has it). The caller writes the values for the detail's level. Null when the config,
    // its template or the template's scene entity is missing.
    static std::shared_ptr<Corvel::Entities::SceneEntity> CreateDetail(const Meta::DetailConfig& config);
};

} // namespace Game::Gameplay
