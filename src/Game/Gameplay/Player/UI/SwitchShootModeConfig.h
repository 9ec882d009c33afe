/*
 * Holds the two fire-mode sprites as data, registered by name so they can be assigned from outside
 * the code.
 */
#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Sprite.h"

namespace Game::Gameplay {

// The fire-mode icons.
class SwitchShootModeConfig : public virtual Engine::Object {
public:
    // Shared pointers that start null, so either icon may be missing.
    std::shared_ptr<Engine::Sprite> SingleModeIcon;
    std::shared_ptr<Engine::Sprite> AutoModeIcon;

    static void Register(Engine::TypeBuilder<SwitchShootModeConfig> type) {
        type.Field("SingleModeIcon", &SwitchShootModeConfig::SingleModeIcon).Field("AutoModeIcon", &SwitchShootModeConfig::AutoModeIcon);
    }
};

} // namespace Game::Gameplay
