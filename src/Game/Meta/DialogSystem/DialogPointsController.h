#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The places of camp dialogs.
class DialogPointsController : public virtual Engine::Object {};

} // namespace Game::Meta
