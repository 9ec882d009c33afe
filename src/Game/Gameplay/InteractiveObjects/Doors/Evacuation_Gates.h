#pragma once

#include "Engine/Core/Component.h"

// The evacuation scene's gates: scene data names it, it does nothing.
class Evacuation_Gates : public Engine::Component {};
