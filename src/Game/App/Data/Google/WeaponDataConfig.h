/*
 * Holds one weapon record with zero defaults and registers its fields by name; WeaponConfigParser
 * fills it and GameSettings keeps the list.
 */
#pragma once

#include <string>

#include "Engine/Data/TypeBuilder.h"

namespace App::Data::Google {

// One weapon level's values as the spreadsheet gives them.
struct WeaponDataConfig {
    // A column absent from the sheet leaves its field at the default.
    int Level = 0;
    float Damage = 0.0f;
    float FireRate = 0.0f;
    float Weight = 0.0f;
    std::string Description;

    static void Register(Engine::TypeBuilder<WeaponDataConfig> type) {
        type.Field("Level", &WeaponDataConfig::Level)
            .Field("Damage", &WeaponDataConfig::Damage)
            .Field("FireRate", &WeaponDataConfig::FireRate)
            .Field("Weight", &WeaponDataConfig::Weight)
            .Field("Description", &WeaponDataConfig::Description);
    }
};

} // namespace App::Data::Google
