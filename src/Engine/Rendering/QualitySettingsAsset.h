#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/QualityLevel.h"

namespace Engine::Rendering {

// The project's quality levels as data, and the level the game starts at.
class QualitySettingsAsset : public virtual Engine::Object {
public:
    std::vector<QualityLevel> levels;
    int currentLevel = 0;

    static void Register(Engine::TypeBuilder<QualitySettingsAsset> type) {
        type.Field("levels", &QualitySettingsAsset::levels).Field("currentLevel", &QualitySettingsAsset::currentLevel);
    }
};

} // namespace Engine::Rendering
