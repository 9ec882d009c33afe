#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The camp navigation bar.
class CampNavigationView : public virtual Engine::Object {};

} // namespace Game::Meta
