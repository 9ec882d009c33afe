#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/App/Data/Google/WeaponDataConfig.h"

namespace App::Data::Google {

// The weapon values imported from the spreadsheet. Data: "WeaponDataConfigs".
class GameSettings : public virtual Engine::Object {
public:
    std::vector<WeaponDataConfig> WeaponDataConfigs;

    static void Register(Engine::TypeBuilder<GameSettings> type) {
        type.Field("WeaponDataConfigs", &GameSettings::WeaponDataConfigs);
    }
};

} // namespace App::Data::Google
