#pragma once

#include "Engine/Core/Component.h"

namespace Game::Meta {

// The camp navigation bar.
class CampNavigationView : public Engine::Component {};

} // namespace Game::Meta
