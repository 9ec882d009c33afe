/*
 * Holds a camp building's title as loaded from data; the type itself is registered in
 * GameConfigService.cpp.
 */
#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// One camp building's configuration.
class CampBuildingConfig : public virtual Engine::Object {
public:
    std::string Title;

    static void Register(Engine::TypeBuilder<CampBuildingConfig> type) { type.Field("Title", &CampBuildingConfig::Title); }
};

} // namespace Game::Gameplay
