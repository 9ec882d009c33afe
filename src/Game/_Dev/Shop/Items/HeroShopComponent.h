#pragma once

#include <string>

#include "Engine/Data/TypeBuilder.h"
#include "Game/_Dev/Shop/Items/IShopComponent.h"

namespace Game::Shop {

// One rank of a hero; the first rank unlocks the hero.
class HeroShopComponent : public virtual IShopComponent {
public:
    std::string HeroId;

    static void Register(Engine::TypeBuilder<HeroShopComponent> type) { type.Field("HeroId", &HeroShopComponent::HeroId); }
};

} // namespace Game::Shop
