#pragma once

#include "Engine/Core/Object.h"

namespace App {

// The scene-flow service with its loading pipelines.
class LoadSceneService : public virtual Engine::Object {};

} // namespace App
