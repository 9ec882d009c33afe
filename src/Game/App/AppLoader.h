#pragma once

#include "Engine/Core/Object.h"

namespace App {

// The scene component that runs loading pipelines.
class AppLoader : public virtual Engine::Object {};

} // namespace App
