/*
 * Groups a hero's portrait sprites as shared pointers, each registered under its own name, so that
 * HeroPrefabConfig can hold them by value as one field.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Sprite.h"

namespace Game::Gameplay {

// The portraits of one hero, by size.
struct HeroAvatars {
    // A size left unset stays null, and no other size stands in for it here.
    std::shared_ptr<Engine::Sprite> FullHeight;
    std::shared_ptr<Engine::Sprite> HalfHeight;
    std::shared_ptr<Engine::Sprite> HalfHeightWithSpace;
    std::shared_ptr<Engine::Sprite> Squared;
    std::shared_ptr<Engine::Sprite> Circle;

    static void Register(Engine::TypeBuilder<HeroAvatars> type) {
        type.Field("FullHeight", &HeroAvatars::FullHeight)
            .Field("HalfHeight", &HeroAvatars::HalfHeight)
            .Field("HalfHeightWithSpace", &HeroAvatars::HalfHeightWithSpace)
            .Field("Squared", &HeroAvatars::Squared)
            .Field("Circle", &HeroAvatars::Circle);
    }
};

} // namespace Game::Gameplay
