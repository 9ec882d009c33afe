#pragma once

#include "Engine/Core/Component.h"

namespace App {

// The scene component that runs loading pipelines.
class AppLoader : public Engine::Component {};

} // namespace App
