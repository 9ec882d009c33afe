#pragma once

#include "Engine/Core/Object.h"

// The registry of auto-aim targets.
class AutoAimObjectsManager : public virtual Engine::Object {};
