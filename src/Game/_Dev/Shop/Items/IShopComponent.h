#pragma once

#include "Engine/Core/Object.h"

namespace Game::Shop {

// What buying a good gives; the kinds are the classes deriving from it.
class IShopComponent : public virtual Engine::Object {};

} // namespace Game::Shop
