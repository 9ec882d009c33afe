#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The camp dialogs' configuration and saved state.
class CampDialogsController : public virtual Engine::Object {};

} // namespace Game::Meta
