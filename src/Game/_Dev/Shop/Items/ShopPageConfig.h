/*
 * Wraps a ShopPage in an engine object, so that the catalogue can hold pages by shared pointer and
 * load each one as data.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/_Dev/Shop/Scripts/ShopPage.h"

namespace Game::Shop {

// The asset of one shop page.
class ShopPageConfig : public virtual Engine::Object {
public:
    Meta::ShopPage Page;

    static void Register(Engine::TypeBuilder<ShopPageConfig> type) { type.Field("Page", &ShopPageConfig::Page); }
};

using ShopPageConfigPtr = std::shared_ptr<ShopPageConfig>;

} // namespace Game::Shop
