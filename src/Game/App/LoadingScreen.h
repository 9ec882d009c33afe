#pragma once

#include "Engine/Core/Object.h"

namespace App {

// The loading screen view shown while loading pipelines run.
class LoadingScreen : public virtual Engine::Object {};

} // namespace App
