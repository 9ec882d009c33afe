#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The shop screen view.
class ShopView : public virtual Engine::Object {};

} // namespace Game::Meta
