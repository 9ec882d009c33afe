#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The camp storage screen view.
class CampStorageView : public virtual Engine::Object {};

} // namespace Game::Meta
